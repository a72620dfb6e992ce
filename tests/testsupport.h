// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The laboratory window under test, with recorders in place of the sound player and the boxes,
// and the gestures a pupil makes with the mouse.

#include "gestures.h"

#include "Services.h"
#include "TGraphicControl.h"
#include "TScrollBox.h"
#include "TSpeedButton.h"
#include "UBrenvikForm.h"

#include <QImage>
#include <QPoint>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>
#include <vector>

class TMatterial;
class TTestCircuit;

namespace testsupport {

class RecordingSound final : public toolkit::ISoundPlayer
{
public:
    void PlaySync(const QString& bareName) override;
    void Stop() override { ++stops; }
    QStringList played;
    int stops = 0;
    /// Checked at the moment the sound starts (e.g. what the screen shows then).
    std::function<void()> onPlay;
};

class RecordingMessageBox final : public toolkit::IMessageBox
{
public:
    void ShowMessage(const QString& text) override { messages << text; }
    QStringList messages;
};

class RecordingErrorBox final : public toolkit::IErrorBox
{
public:
    void ShowError(const QString& text) override { errors << text; }
    QStringList errors;
};

/// Installs recorders for the life of the object and puts the real services back afterwards.
class Recorders
{
public:
    Recorders();
    ~Recorders();
    Q_DISABLE_COPY(Recorders)

    RecordingSound* sound;
    RecordingMessageBox* messageBox;
    RecordingErrorBox* errorBox;

private:
    std::unique_ptr<toolkit::ISoundPlayer> m_sound;
    std::unique_ptr<toolkit::IMessageBox> m_messageBox;
    std::unique_ptr<toolkit::IErrorBox> m_errorBox;
};

/// A home and a state folder of the test's own, for as long as the object lives. Windows keeps
/// the state in the profile's application data, whatever the environment says: there the tests
/// use Qt's test folder instead, emptied before and after.
class PrivateFolders
{
public:
    PrivateFolders();
    ~PrivateFolders();
    Q_DISABLE_COPY(PrivateFolders)

    QString stateFolder() const;
    QString oldSheet() const { return stateFolder() + QStringLiteral("/worksheet.json"); }
    QStringList sheets() const;
    QString documents() const { return m_dir.path() + QStringLiteral("/Documents"); }
    /// Whether the sheet's PDFs go to documents(): Windows takes its Documents folder from the
    /// user's profile, never from HOME.
    bool documentsArePrivate() const;

private:
    QTemporaryDir m_dir;
};

/// The real laboratory window, shown and exposed, with recorders.
class Lab : public Gestures
{
public:
    Lab();
    ~Lab() override;
    Q_DISABLE_COPY(Lab)

    Recorders recorders;
    TBrenvikForm* form;

    toolkit::TScrollBox* bench() const { return form->ScrollBox; }
    QWindow* window() const;

    /// Runs a menu command as the pupil would pick it, returns the new object.
    template <typename T>
    T* add(QAction* command)
    {
        command->trigger();
        settle();
        return objects<T>().empty() ? nullptr : newest<T>();
    }

    template <typename T>
    std::vector<T*> objects() const
    {
        std::vector<T*> found;
        for (toolkit::TGraphicControl* control : bench()->Controls()) {
            if (auto* object = dynamic_cast<T*>(control))
                found.push_back(object);
        }
        return found;
    }

    /// The most recently created object of a class still on the bench.
    template <typename T>
    T* newest() const
    {
        T* result = nullptr;
        for (QObject* child : bench()->children()) {
            if (auto* object = dynamic_cast<T*>(child); object && !object->Destroying())
                result = object;
        }
        return result;
    }

    /// A point of an object in workbench pixels.
    static QPoint at(const toolkit::TGraphicControl* object, QPoint client);

    QRgb pixel(QPoint benchPoint) const;
    QRgb pixel(const toolkit::TGraphicControl* object, QPoint client) const
    {
        return pixel(at(object, client));
    }

protected:
    // Points are workbench (viewport) pixels.
    QWidget* inputWindow() const override;
    QWidget* inputViewport() const override;
};

/// What the workbench shows now, as the pupil sees it: read from the window's backing store,
/// where the workbench paints, one workbench pixel per pixel also when the window is zoomed
/// (each block's pixel at the workbench pixel's centre). Cheap to make: it shares the store's
/// picture until the store is painted again, and keeps what it read.
class ShownBench
{
public:
    explicit ShownBench(const toolkit::TScrollBox& bench);
    /// The workbench's visible area, from (0, 0).
    QRect rect() const { return QRect(QPoint(0, 0), m_size); }
    /// The pixel at a workbench point, opaque.
    QRgb pixel(QPoint benchPoint) const;
    /// @p area of the workbench (the whole visible workbench by default), in true colour.
    QImage image(const QRect& area) const;
    QImage image() const { return image(rect()); }

private:
    QPoint device(QPoint benchPoint) const;

    QImage m_store;
    QPoint m_origin;
    QSize m_size;
    qreal m_ratio;
};
/// ShownBench(bench).image().
QImage shown(const toolkit::TScrollBox& bench);

/// Where the tests put the pointer: a circuit's points in its client pixels, the bin's middle in
/// a fresh bench's pixels.
namespace landmarks {
inline constexpr QPoint battery(40, 120);  // a circuit's grab point
inline constexpr QPoint rocker(321, 86);   // the switch
inline constexpr QPoint contacts(200, 15); // the middle of the gap between the contacts
inline constexpr QPoint overBox(490, 283); // the middle of a fresh bench's bin
} // namespace landmarks

/// A picture of the program's resources in true colour, for comparing with the workbench.
QImage picture(const QString& name);
/// What an object without its picture shows: a white 64 x 64 square with a black border.
QImage outlineSquare();
/// How many pixels of @p expected the workbench does not show with its corner at @p place; with
/// @p seeThrough the picture's key colour (bottom-left) is skipped, as drawing leaves it out.
/// Only the visible part counts; -1 when none of it is visible.
int mismatches(const Lab& lab, const QImage& expected, QPoint place, bool seeThrough = false);
/// Seats @p sample with a right-button drag onto the middle of the circuit's contacts.
void seat(Lab& lab, toolkit::TGraphicControl* sample, toolkit::TGraphicControl* circuit);

/// Pictures that the resources pretend not to hold while the object lives.
struct HiddenPictures
{
    explicit HiddenPictures(const QStringList& upperCaseNames);
    ~HiddenPictures();
    Q_DISABLE_COPY(HiddenPictures)
};

/// What the tests expect of each kind of sample, written apart from the program's own table.
struct ExpectedKind
{
    const char* row;
    const char* command;
    const char* caption;
    const char* picture;
    const char* hint;
    bool lights;
};
inline constexpr std::array<ExpectedKind, 8> ExpectedKinds{{
    {"aluminium", "CMAluminum", "Έλασμα αργιλίου", "Aluminium5", "Αργίλιο", true},
    {"iron", "CMIron", "Έλασμα σιδήρου", "Iron5", "Σίδηρος", true},
    {"copper", "CMCopper", "Έλασμα χαλκού", "Copper5", "Χαλκός", true},
    {"cardboard", "CMPaper", "Χαρτόνι", "Paper5", "Χαρτί", false},
    {"zinc", "CMZinc", "Έλασμα ψευδαργύρου", "Zinc5", "Ψευδάργυρος", true},
    {"glass", "CMGlass", "Γυάλινη ράβδος", "Glass5", "Γυαλί", false},
    {"graphite", "CMCarbon", "Ράβδος γραφίτη", "Carbon5", "Γραφίτης", false},
    {"wood", "CMWood", "Ξύλινη ράβδος", "Wood5", "Ξύλο", false},
}};
/// Whether the tests expect @p sample, told apart by its hint, to light the lamp.
bool lightsLamp(const TMatterial* sample);

/// The bench's invariants that hold after every event, whatever gave the input: one bin, every
/// object owned by the current bench and nothing left of an old one, circuits and samples paired
/// both ways and seated in place, each lamp in sight showing what its switch and sample give,
/// only the object that holds the mouse moving by hand, the drag and the mouse held by objects
/// still on the bench, and no box shown to the pupil.
class BenchInvariants
{
public:
    explicit BenchInvariants(Lab& lab);
    /// An empty text when they all hold, otherwise what broke.
    QString check();

    /// How many lamps were compared with the screen, and how many of those were lit.
    qint64 lampChecks() const { return m_lampChecks; }
    qint64 litLampChecks() const { return m_litLampChecks; }

    static bool moving(const toolkit::TGraphicControl* control);

private:
    QString checkLamp(const TTestCircuit* circuit);

    Lab& m_lab;
    QImage m_lampOn;
    QImage m_lampOff;
    qint64 m_lampChecks = 0;
    qint64 m_litLampChecks = 0;
};

/// Runs @p action once a modal or popup widget is up; fails the test after @p seconds.
void whenPopupOpens(std::function<void(QWidget*)> action, int seconds = 10);

/// A random point of @p rect (client pixels), for the soaks' streams.
QPoint RandomPointIn(QRandomGenerator& random, const toolkit::TRect& rect);
/// A random point of @p control in workbench pixels, aimed at a circuit's hot spots (its contacts
/// twice: they are where samples are seated) more often than at the rest of it.
QPoint RandomHotSpot(QRandomGenerator& random, const toolkit::TGraphicControl* control);

} // namespace testsupport
