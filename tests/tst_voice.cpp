// SPDX-License-Identifier: GPL-3.0-or-later
// The program's voice on the real window: what it says of each gesture by mouse, keyboard and
// finger, in Greek, English and Arabic; which newer speech cuts older speech; what the button's
// hint says when nothing can be heard; that a voice left off asks nothing of the system and loads
// none of its speech; the worksheet's rows read aloud.
//
// Most of it speaks to a recording service. Run by tests/speech_service.sh, the suite's "real"
// functions speak to a speech-dispatcher of the test's own, through the program's speech module,
// and read what the service was asked to say from its log.

#include "Language.h"
#include "TBenchFocus.h"
#include "TLanguageChoice.h"
#include "TSheetCompanion.h"
#include "TSheetWindow.h"
#include "TSpeechQueue.h"
#include "TVoice.h"
#include "TVoiceChoice.h"
#include "UMatterials5.h"
#include "UWasteBoxes5.h"
#include "languagesupport.h"
#include "testmain.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointingDevice>
#include <QScopeGuard>
#include <QToolButton>

#include <csignal>
#include <functional>

using namespace testsupport;
using toolkit::TVoice;

namespace {

/// What the recording service was asked, and how it answers.
struct SpeechLog
{
    enum class Answer
    {
        AtOnce,    ///< each text said as soon as asked
        WhenTold,  ///< said when the test says so
        Never,     ///< asked, and never answered
        NoService, ///< fails every text for want of a service
        NoVoice    ///< fails every text for want of a voice
    };

    struct Request
    {
        quint64 id;
        QString text;
        QString language;
    };

    Answer answer = Answer::AtOnce;
    int opened = 0;
    int stops = 0;
    QList<Request> requests;
    toolkit::TSpeechReports reports;

    QStringList texts() const
    {
        QStringList said;
        for (const Request& request : requests)
            said << request.text;
        return said;
    }
    /// Says the newest request to its end.
    void finishNewest() { reports.Said(requests.constLast().id); }

    TVoice::TOpenService opener();
};

class RecordingSpeech final : public toolkit::ISpeechService
{
public:
    explicit RecordingSpeech(SpeechLog& log) : m_log(log) {}

    void Say(quint64 id, const QString& text, const QString& language) override
    {
        m_log.requests.append({id, text, language});
        switch (m_log.answer) {
        case SpeechLog::Answer::AtOnce:
            m_log.reports.Said(id);
            break;
        case SpeechLog::Answer::NoService:
            m_log.reports.Failed(id, toolkit::TSpeechProblem::NoService);
            break;
        case SpeechLog::Answer::NoVoice:
            m_log.reports.Failed(id, toolkit::TSpeechProblem::NoVoice);
            break;
        case SpeechLog::Answer::WhenTold:
        case SpeechLog::Answer::Never:
            break;
        }
    }
    void Stop() override { ++m_log.stops; }

private:
    SpeechLog& m_log;
};

TVoice::TOpenService SpeechLog::opener()
{
    return [this](toolkit::TSpeechReports given) -> std::unique_ptr<toolkit::ISpeechService> {
        ++opened;
        reports = std::move(given);
        return std::make_unique<RecordingSpeech>(*this);
    };
}

/// Lets a burst settle and the answers come back.
void letSpeak()
{
    QTest::qWait(TVoice::SettleMs + 60);
    settle();
}

QPointingDevice* touchScreen()
{
    static QPointingDevice* device = [] {
        QPointingDevice* created = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
        created->setParent(qApp);
        return created;
    }();
    return device;
}

/// A finger's tap at a workbench point.
void tap(Lab& lab, QPoint at)
{
    const QPoint point = lab.bench()->viewport()->mapTo(lab.form, at);
    QTest::touchEvent(lab.window(), touchScreen()).press(0, point, lab.window());
    settle();
    QTest::touchEvent(lab.window(), touchScreen()).release(0, point, lab.window());
    settle();
}

/// The pointer brought to @p at in @p widget and left there until the hint would show.
void rest(QWidget* widget, QPoint at)
{
    QTest::mouseMove(widget, at);
    QTest::qWait(900);
    settle();
}

/// A text of the program's in the language it speaks now.
QString said(const char* context, const char* greek)
{
    return toolkit::Tr(context, greek);
}

/// A gesture made on a lab, and what the voice is to say of it, in the program's language.
struct Gesture
{
    /// Puts the bench as the gesture needs it; said then is not counted.
    std::function<void(Lab&)> prepare;
    std::function<void(Lab&)> make;
    std::function<QStringList(Lab&)> expected;
};

TTestCircuit* circuitOf(Lab& lab)
{
    return lab.objects<TTestCircuit>().front();
}

TMatterial* stripOf(Lab& lab)
{
    return lab.objects<TMatterial>().front();
}

const toolkit::TGraphicControl* focusedOn(Lab& lab)
{
    const toolkit::TBenchFocus* focus = toolkit::TBenchFocus::Of(lab.bench());
    return focus ? focus->Focused() : nullptr;
}

void circuitAndCopper(Lab& lab)
{
    lab.add<TTestCircuit>(lab.form->CMCircuit);
    lab.add<TMatterial>(lab.form->CMCopper);
    lab.drag(Qt::LeftButton, Lab::at(stripOf(lab), {5, 5}), {420, 200});
}

QString copperName(Lab& lab)
{
    return lab.form->MaterialName(SampleKinds()[2]);
}

QMap<QString, Gesture> gestures()
{
    using namespace landmarks;
    QMap<QString, Gesture> table;
    table[QStringLiteral("mouse rests on the circuit")] = {
        circuitAndCopper,
        [](Lab& lab) { rest(lab.bench()->viewport(), Lab::at(circuitOf(lab), battery)); },
        [](Lab&) { return QStringList{said("TTestCircuit", "Κύκλωμα δοκιμών")}; }};
    table[QStringLiteral("mouse rests on the voice button")] = {
        [](Lab&) {},
        [](Lab& lab) {
            QToolButton* button = lab.form->findChild<QToolButton*>(QStringLiteral("VoiceSB"));
            rest(button, button->rect().center());
        },
        [](Lab&) { return QStringList{said("TVoiceChoice", "Φωνή")}; }};
    table[QStringLiteral("mouse closes the switch")] = {
        circuitAndCopper,
        [](Lab& lab) { lab.click(Qt::LeftButton, Lab::at(circuitOf(lab), rocker)); },
        [](Lab&) { return QStringList{said("TBenchNarrator", "Ο διακόπτης έκλεισε")}; }};
    table[QStringLiteral("mouse seats copper, the switch closed")] = {
        [](Lab& lab) {
            circuitAndCopper(lab);
            lab.click(Qt::LeftButton, Lab::at(circuitOf(lab), rocker));
        },
        [](Lab& lab) { seat(lab, stripOf(lab), circuitOf(lab)); },
        [](Lab& lab) {
            return QStringList{said("TBenchNarrator", "Στις επαφές μπήκε: %1").arg(copperName(lab)),
                               said("TBenchNarrator", "Η λάμπα άναψε")};
        }};
    table[QStringLiteral("mouse takes copper out")] = {
        [](Lab& lab) {
            circuitAndCopper(lab);
            seat(lab, stripOf(lab), circuitOf(lab));
        },
        [](Lab& lab) {
            lab.click(Qt::LeftButton, Lab::at(stripOf(lab), {5, 5}));
        },
        [](Lab& lab) {
            return QStringList{
                said("TBenchNarrator", "Από τις επαφές βγήκε: %1").arg(copperName(lab))};
        }};
    table[QStringLiteral("mouse throws copper into the bin")] = {
        circuitAndCopper,
        [](Lab& lab) {
            lab.drag(Qt::RightButton, Lab::at(stripOf(lab), {5, 5}), overBox);
        },
        [](Lab& lab) {
            return QStringList{said("TBenchNarrator", "Στον κάδο: %1").arg(copperName(lab))};
        }};
    table[QStringLiteral("mouse clears the bench")] = {
        circuitAndCopper, [](Lab& lab) { lab.form->CleanSB->click(); },
        [](Lab&) { return QStringList{said("TBenchNarrator", "Ο πάγκος καθάρισε")}; }};
    table[QStringLiteral("keyboard reaches the materials button")] = {
        [](Lab& lab) { lab.form->CleanSB->setFocus(Qt::TabFocusReason); },
        [](Lab& lab) { lab.key(Qt::Key_Tab); },
        [](Lab&) { return QStringList{said("BrenvikForm", "Υλικά εργαστηρίου")}; }};
    table[QStringLiteral("keyboard closes the switch")] = {
        [](Lab& lab) {
            lab.add<TTestCircuit>(lab.form->CMCircuit);
            lab.bench()->setFocus(Qt::TabFocusReason);
            // From object to object with Tab, as far as the circuit.
            for (int i = 0; i < 3 && focusedOn(lab) != circuitOf(lab); ++i)
                lab.key(Qt::Key_Tab);
            QVERIFY(focusedOn(lab) == circuitOf(lab));
        },
        [](Lab& lab) { lab.key(Qt::Key_Space); },
        [](Lab&) { return QStringList{said("TBenchNarrator", "Ο διακόπτης έκλεισε")}; }};
    table[QStringLiteral("finger touches the copper strip")] = {
        circuitAndCopper,
        [](Lab& lab) {
            tap(lab, Lab::at(stripOf(lab), {5, 5}));
        },
        [](Lab&) { return QStringList{said("TMatterial", "Χαλκός")}; }};
    table[QStringLiteral("finger closes the switch")] = {
        circuitAndCopper, [](Lab& lab) { tap(lab, Lab::at(circuitOf(lab), rocker)); },
        [](Lab&) {
            return QStringList{said("TTestCircuit", "Κύκλωμα δοκιμών"),
                               said("TBenchNarrator", "Ο διακόπτης έκλεισε")};
        }};
    return table;
}

/// The words of the running gesture row, and its language.
struct SpokenRow
{
    QString language;
    Gesture gesture;
};

void addGestureRows(const QStringList& languages)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("gesture");
    for (const QString& language : languages) {
        for (const QString& gesture : gestures().keys())
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(language, gesture)))
                << language << gesture;
    }
}

/// Where the voice button's hint tells why nothing is heard.
QString hintOf(const TVoiceChoice& choice)
{
    return choice.Button()->toolTip();
}

#ifdef Q_OS_LINUX
bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}
#endif

/// The service's log, run by tests/speech_service.sh: a line per text, "time language text".
struct ServiceLine
{
    double time;
    QString language;
    QString text;
};

QList<ServiceLine> serviceLog()
{
    QList<ServiceLine> lines;
    QFile log(qEnvironmentVariable("BRENVIK_SPEECH_LOG"));
    if (!log.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : log.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 3)
            lines.append(
                {fields[0].toDouble(), QString::fromUtf8(fields[1]), QString::fromUtf8(fields[2])});
    }
    return lines;
}

QString serviceMode()
{
    return qEnvironmentVariable("BRENVIK_SPEECH_MODE");
}

/// How long the switch's click took to handle, with the lamp drawn.
qint64 clickTime(Lab& lab)
{
    QElapsedTimer clock;
    clock.start();
    lab.click(Qt::LeftButton, Lab::at(circuitOf(lab), landmarks::rocker));
    return clock.elapsed();
}

/// The longest the suite lets a click take while the voice waits on a service: what the
/// click-bound suite allows a click without a voice.
constexpr qint64 ClickBoundMs = 100;

/// Whether four clicks on the switch, a little apart, were each handled within the bound.
bool clicksAnswer(Lab& lab)
{
    for (int i = 0; i < 4; ++i) {
        if (clickTime(lab) >= ClickBoundMs)
            return false;
        QTest::qWait(300);
    }
    return true;
}

/// The lab with its voice button, the voice turned on.
struct VoicedLab
{
    explicit VoicedLab(TVoice::TOpenService open = toolkit::OpenSpeechService)
        : choice(new TVoiceChoice(*lab.form, std::move(open)))
    {
        choice->Toggle();
    }

    Lab lab;
    TVoiceChoice* choice;
};

} // namespace

/// Skips a test that needs tests/speech_service.sh to have started it in @p mode.
#define REQUIRE_SPEECH_SERVICE(mode)                                                               \
    if (serviceMode() != QLatin1String(mode))                                                      \
    QSKIP("needs the test's own speech service: run by tests/speech_service.sh " mode)

class TestVoice : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Speak(toolkit::NativeLanguage); }

    void queueTopics_data();
    void queueTopics();
    void staleSpeechIsCut_data();
    void staleSpeechIsCut();
    void gestures_data();
    void gestures();
    void languageChosenIsSaidInIt();
    void voiceOffAsksNothing();
    void silenceIsToldInTheHint_data();
    void silenceIsToldInTheHint();
    void sheetReadsItsRows();

    // Against the test's own speech service (tests/speech_service.sh).
    void realGestures_data();
    void realGestures();
    void realQuickChangeSaysTheLast();
    void realNoVoiceForTheLanguage();
    void realServiceKilled();
    void realServiceSilent_data();
    void realServiceSilent();
};

void TestVoice::queueTopics_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("waiting");
    QTest::newRow("other topics keep their order") << QStringList{"c/switch", "c/lamp", "reached"}
                                                   << QStringList{"c/switch", "c/lamp", "reached"};
    QTest::newRow("the same topic: only the newer")
        << QStringList{"c/lamp", "c/switch", "c/lamp"} << QStringList{"c/switch", "c/lamp"};
    QTest::newRow("a whole replaces its parts")
        << QStringList{"c/lamp", "c/switch", "d/lamp", "c"} << QStringList{"d/lamp", "c"};
    QTest::newRow("a part leaves its whole")
        << QStringList{"c", "c/lamp"} << QStringList{"c", "c/lamp"};
    QTest::newRow("a like name is not a part") << QStringList{"bench/1", "bench/12/lamp", "bench/1"}
                                               << QStringList{"bench/12/lamp", "bench/1"};
    QTest::newRow("the empty topic replaces all")
        << QStringList{"c/lamp", "reached", ""} << QStringList{""};
    QTest::newRow("far behind: the oldest go")
        << QStringList{"b/1", "b/2", "b/3", "b/4", "b/5", "b/6", "b/7", "b/8"}
        << QStringList{"b/3", "b/4", "b/5", "b/6", "b/7", "b/8"};
}

void TestVoice::queueTopics()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, waiting);
    toolkit::TSpeechQueue queue;
    for (const QString& topic : added)
        queue.Add({topic + QStringLiteral(" text"), topic, QStringLiteral("el")});
    QStringList left;
    while (const std::optional<toolkit::TUtterance> next = queue.Take())
        left << next->Topic;
    QCOMPARE(left, waiting);
}

void TestVoice::staleSpeechIsCut_data()
{
    // Each step: "say:topic" (the text is the topic), "wait" (the burst settles), "finish" (the
    // service says the newest to its end).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("requested");
    QTest::addColumn<int>("stops");
    QTest::newRow("lit then dark in one burst: dark only")
        << QStringList{"say:c/lamp lit", "say:c/lamp dark", "wait"} << QStringList{"dark"} << 0;
    QTest::newRow("dark while lit is said: lit cut")
        << QStringList{"say:c/lamp lit", "wait", "say:c/lamp dark", "wait"}
        << QStringList{"lit", "dark"} << 0;
    QTest::newRow("the lamp waits for the switch, uncut")
        << QStringList{"say:c/switch closed", "say:c/lamp lit", "wait", "wait"}
        << QStringList{"closed"} << 0;
    QTest::newRow("the lamp after the switch has been said")
        << QStringList{"say:c/switch closed", "say:c/lamp lit", "wait", "finish", "wait"}
        << QStringList{"closed", "lit"} << 0;
    QTest::newRow("an arrival does not cut the lamp")
        << QStringList{"say:c/lamp lit", "wait", "say:reached Χαλκός", "wait"} << QStringList{"lit"}
        << 0;
    QTest::newRow("the bench cleared: all of it old") << QStringList{"say:bench/c/lamp lit",
                                                                     "wait",
                                                                     "say:bench/c/switch open",
                                                                     "say:bench clean",
                                                                     "wait",
                                                                     "finish",
                                                                     "wait"}
                                                      << QStringList{"lit", "clean"} << 0;
    QTest::newRow("back and forth while said: the newest")
        << QStringList{"say:c/lamp lit", "wait", "say:c/lamp dark", "say:c/lamp lit", "wait"}
        << QStringList{"lit", "lit"} << 0;
    QTest::newRow("turned off: stops, and forgets what waited")
        << QStringList{"say:c/switch closed", "wait", "say:c/lamp lit", "off", "on", "wait"}
        << QStringList{"closed"} << 1;
}

void TestVoice::staleSpeechIsCut()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, requested);
    QFETCH(int, stops);
    SpeechLog log;
    log.answer = SpeechLog::Answer::WhenTold;
    TVoice voice(log.opener());
    voice.SetOn(true);
    for (const QString& step : steps) {
        if (step == QLatin1String("wait")) {
            letSpeak();
        } else if (step == QLatin1String("off") || step == QLatin1String("on")) {
            voice.SetOn(step == QLatin1String("on"));
        } else if (step == QLatin1String("finish")) {
            log.finishNewest();
            settle();
        } else {
            const QStringList parts = step.mid(4).split(QLatin1Char(' '));
            voice.Say(parts[1], parts[0]);
        }
    }
    QCOMPARE(log.texts(), requested);
    QCOMPARE(log.stops, stops);
}

void TestVoice::gestures_data()
{
    addGestureRows({QStringLiteral("el"), QStringLiteral("en"), QStringLiteral("ar")});
}

void TestVoice::gestures()
{
    QFETCH(QString, language);
    QFETCH(QString, gesture);
    Speak(language);
    SpeechLog log;
    VoicedLab voiced(log.opener());
    Lab& lab = voiced.lab;
    const Gesture made = ::gestures().value(gesture);
    made.prepare(lab);
    letSpeak();
    log.requests.clear();
    made.make(lab);
    letSpeak();
    const QStringList expected = made.expected(lab);
    QCOMPARE(log.texts(), expected);
    for (const SpeechLog::Request& request : std::as_const(log.requests))
        QCOMPARE(request.language, language);
    if (language != toolkit::NativeLanguage) {
        // The words are the language's, not the Greek ones left over.
        Speak(toolkit::NativeLanguage);
        QVERIFY2(made.expected(lab) != expected, qPrintable(expected.join(" | ")));
    }
}

void TestVoice::languageChosenIsSaidInIt()
{
    SpeechLog log;
    log.answer = SpeechLog::Answer::WhenTold;
    Lab lab;
    auto* language = new TLanguageChoice(*lab.form);
    auto* choice = new TVoiceChoice(*lab.form, log.opener());
    choice->Toggle();
    lab.add<TTestCircuit>(lab.form->CMCircuit);
    lab.click(Qt::LeftButton, Lab::at(circuitOf(lab), landmarks::rocker));
    letSpeak();
    lab.click(Qt::LeftButton, Lab::at(circuitOf(lab), landmarks::rocker));
    language->Choose(QStringLiteral("uk"));
    letSpeak();
    // What was said in Greek is old: cut, and the language's own name said in its voice.
    QCOMPARE(log.requests.constLast().text, QStringLiteral("Українська"));
    QCOMPARE(log.requests.constLast().language, QStringLiteral("uk"));
    QCOMPARE(log.texts().size(), 2);
    QCOMPARE(choice->Button()->accessibleName(), QStringLiteral("Голос"));
}

void TestVoice::voiceOffAsksNothing()
{
    SpeechLog log;
    Lab lab;
    // The program's own opener, counted: the real module stays where it is.
    auto* choice = new TVoiceChoice(*lab.form, [&log](toolkit::TSpeechReports reports) {
        ++log.opened;
        return toolkit::OpenSpeechService(std::move(reports));
    });
    for (const QString& name : ::gestures().keys()) {
        const Gesture gesture = ::gestures().value(name);
        lab.form->CleanSB->click();
        gesture.prepare(lab);
        gesture.make(lab);
    }
    letSpeak();
    QCOMPARE(log.opened, 0);
    QVERIFY(!choice->Voice().On());
#ifdef Q_OS_LINUX
    QVERIFY(!mapped("libQt6TextToSpeech"));
    QVERIFY(!mapped("libbrenvik_voice"));
    // And the check sees the module once the voice is turned on.
    choice->Toggle();
    QCOMPARE(log.opened, 1);
    QVERIFY(mapped("libbrenvik_voice"));
    QVERIFY(mapped("libQt6TextToSpeech"));
#endif
}

void TestVoice::silenceIsToldInTheHint_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("within");
    QTest::newRow("no service") << int(SpeechLog::Answer::NoService)
                                << QStringLiteral("δεν υπάρχει υπηρεσία ομιλίας") << 1000;
    QTest::newRow("no voice for the language")
        << int(SpeechLog::Answer::NoVoice) << QStringLiteral("δεν έχει φωνή για αυτή τη γλώσσα")
        << 1000;
    QTest::newRow("never answers")
        << int(SpeechLog::Answer::Never) << QStringLiteral("η υπηρεσία ομιλίας δεν απαντά") << 8000;
}

void TestVoice::silenceIsToldInTheHint()
{
    QFETCH(int, answer);
    QFETCH(QString, reason);
    QFETCH(int, within);
    SpeechLog log;
    log.answer = SpeechLog::Answer(answer);
    VoicedLab voiced(log.opener());
    Lab& lab = voiced.lab;
    TVoiceChoice* choice = voiced.choice;
    QCOMPARE(hintOf(*choice), QStringLiteral("Φωνή"));
    lab.add<TTestCircuit>(lab.form->CMCircuit);
    // The window answers while the service does not.
    QVERIFY(clickTime(lab) < ClickBoundMs);
    QTRY_VERIFY_WITH_TIMEOUT(hintOf(*choice).contains(reason), within);
    QVERIFY(hintOf(*choice).startsWith(QStringLiteral("Φωνή\n")));
    QVERIFY(choice->Button()->accessibleDescription().contains(reason));
    QVERIFY(clickTime(lab) < ClickBoundMs);
    // Turned off, the voice has nothing to say for itself.
    choice->Toggle();
    QCOMPARE(hintOf(*choice), QStringLiteral("Φωνή"));
}

void TestVoice::sheetReadsItsRows()
{
    PrivateFolders folders;
    SpeechLog log;
    Lab lab;
    auto* choice = new TVoiceChoice(*lab.form, log.opener());
    auto* companion = new TSheetCompanion(*lab.form);
    companion->SetVoice(&choice->Voice());
    TSheetWindow* sheet = companion->Sheet();
    QVERIFY(!sheet->RowReader(2));
    choice->Toggle();
    QVERIFY(sheet->RowReader(2));
    QCOMPARE(sheet->RowReader(2)->accessibleName(), QStringLiteral("Ανάγνωση: Έλασμα χαλκού"));
    QTest::keyClick(sheet->Row(2).Prediction, Qt::Key_Down);
    letSpeak();
    // A field reached by the keyboard says its label and what it holds.
    showExposed(*sheet, "the sheet");
    sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    log.requests.clear();
    sheet->NameEdit->setFocus(Qt::TabFocusReason);
    sheet->Row(2).Prediction->setFocus(Qt::TabFocusReason);
    letSpeak();
    QCOMPARE(log.texts(), QStringList{"Έλασμα χαλκού: Η πρόβλεψή μου, Θα ανάψει"});
    log.requests.clear();
    sheet->RowReader(2)->click();
    letSpeak();
    QCOMPARE(log.texts(), QStringList{"Έλασμα χαλκού. Η πρόβλεψή μου: Θα ανάψει. Τι παρατήρησα: "
                                      "κενό. Το υλικό είναι: κενό."});
    // The bench fills the row in, and the voice says what was seen, after the lamp.
    log.requests.clear();
    lab.add<TTestCircuit>(lab.form->CMCircuit);
    lab.add<TMatterial>(lab.form->CMCopper);
    lab.click(Qt::LeftButton, Lab::at(circuitOf(lab), landmarks::rocker));
    seat(lab, stripOf(lab), circuitOf(lab));
    letSpeak();
    QVERIFY2(log.texts().endsWith(QStringLiteral("Έλασμα χαλκού: Τι παρατήρησα: Η λάμπα άναψε")),
             qPrintable(log.texts().join(" | ")));
    choice->Toggle();
    QVERIFY(!sheet->RowReader(2));
}

void TestVoice::realGestures_data()
{
    addGestureRows({QStringLiteral("el"), QStringLiteral("en"), QStringLiteral("ar")});
}

void TestVoice::realGestures()
{
    REQUIRE_SPEECH_SERVICE("running");
    QFETCH(QString, language);
    QFETCH(QString, gesture);
    Speak(language);
    VoicedLab voiced;
    Lab& lab = voiced.lab;
    TVoiceChoice* choice = voiced.choice;
    const Gesture made = ::gestures().value(gesture);
    made.prepare(lab);
    // What the preparing said has been said, so that the gesture's words come next.
    QTest::qWait(TVoice::SettleMs + 100);
    QTRY_VERIFY_WITH_TIMEOUT(choice->Voice().Idle(), 15000);
    const qsizetype before = serviceLog().size();
    const double start = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    made.make(lab);
    const QStringList expected = made.expected(lab);
    QTRY_VERIFY_WITH_TIMEOUT(serviceLog().size() >= before + expected.size(), 15000);
    const QList<ServiceLine> heard = serviceLog().mid(before);
    QStringList texts;
    for (const ServiceLine& line : heard) {
        texts << line.text;
        QCOMPARE(line.language, language);
    }
    QCOMPARE(texts, expected);
    QCOMPARE(choice->Voice().Silence(), TVoice::TSilence::None);
    qInfo("the first words reached the service %.0f ms after the gesture began",
          (heard.first().time - start) * 1000);
}

void TestVoice::realQuickChangeSaysTheLast()
{
    REQUIRE_SPEECH_SERVICE("running");
    VoicedLab voiced;
    Lab& lab = voiced.lab;
    TVoiceChoice* choice = voiced.choice;
    circuitAndCopper(lab);
    seat(lab, stripOf(lab), circuitOf(lab));
    QTest::qWait(TVoice::SettleMs + 100);
    QTRY_VERIFY_WITH_TIMEOUT(choice->Voice().Idle(), 15000);
    const qsizetype before = serviceLog().size();
    // Closed and opened again at once: what is left is an open switch and a dark lamp.
    lab.click(Qt::LeftButton, Lab::at(circuitOf(lab), landmarks::rocker));
    lab.click(Qt::LeftButton, Lab::at(circuitOf(lab), landmarks::rocker));
    QTest::qWait(TVoice::SettleMs + 100);
    QTRY_VERIFY_WITH_TIMEOUT(choice->Voice().Idle(), 15000);
    QStringList texts;
    for (const ServiceLine& line : serviceLog().mid(before))
        texts << line.text;
    QCOMPARE(texts, (QStringList{"Ο διακόπτης άνοιξε", "Η λάμπα έσβησε"}));
}

void TestVoice::realNoVoiceForTheLanguage()
{
    REQUIRE_SPEECH_SERVICE("running");
    // The test's service has voices for every language of the program but Georgian.
    Speak(QStringLiteral("ka"));
    VoicedLab voiced;
    Lab& lab = voiced.lab;
    TVoiceChoice* choice = voiced.choice;
    lab.add<TTestCircuit>(lab.form->CMCircuit);
    QVERIFY(clickTime(lab) < ClickBoundMs);
    const QString reason = said("TVoiceChoice", "Δεν ακούγεται: η υπηρεσία ομιλίας δεν έχει φωνή "
                                                "για αυτή τη γλώσσα.");
    QVERIFY(!reason.startsWith(QStringLiteral("Δεν")));
    QTRY_VERIFY_WITH_TIMEOUT(hintOf(*choice).contains(reason), 5000);
    // Greek has a voice: chosen, the voice is heard again.
    Speak(toolkit::NativeLanguage);
    const qsizetype before = serviceLog().size();
    QVERIFY(clickTime(lab) < ClickBoundMs);
    QTRY_VERIFY_WITH_TIMEOUT(serviceLog().size() > before, 8000);
    QTRY_COMPARE_WITH_TIMEOUT(choice->Voice().Silence(), TVoice::TSilence::None, 8000);
}

void TestVoice::realServiceKilled()
{
    REQUIRE_SPEECH_SERVICE("running");
    VoicedLab voiced;
    Lab& lab = voiced.lab;
    TVoiceChoice* choice = voiced.choice;
    circuitAndCopper(lab);
    seat(lab, stripOf(lab), circuitOf(lab));
    QTRY_VERIFY_WITH_TIMEOUT(!serviceLog().isEmpty(), 8000);
    // Killed in the middle of a sentence.
#ifdef Q_OS_UNIX
    QVERIFY(::kill(qEnvironmentVariableIntValue("BRENVIK_SPEECH_PID"), SIGKILL) == 0);
#endif
    QVERIFY(clicksAnswer(lab));
    QTRY_VERIFY_WITH_TIMEOUT(hintOf(*choice).contains(QStringLiteral("Δεν ακούγεται")), 12000);
    QVERIFY(clickTime(lab) < ClickBoundMs);
}

void TestVoice::realServiceSilent_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("within");
    QTest::newRow("absent") << QStringLiteral("absent")
                            << QStringLiteral("δεν υπάρχει υπηρεσία ομιλίας") << 3000;
    QTest::newRow("mute") << QStringLiteral("mute") << QStringLiteral("δεν απαντά") << 8000;
}

void TestVoice::realServiceSilent()
{
    QFETCH(QString, mode);
    QFETCH(QString, reason);
    QFETCH(int, within);
    if (serviceMode() != mode)
        QSKIP(qPrintable(QStringLiteral("run by tests/speech_service.sh %1").arg(mode)));
    VoicedLab voiced;
    Lab& lab = voiced.lab;
    TVoiceChoice* choice = voiced.choice;
    lab.add<TTestCircuit>(lab.form->CMCircuit);
    QVERIFY(clicksAnswer(lab));
    QTRY_VERIFY_WITH_TIMEOUT(hintOf(*choice).contains(reason), within);
    QVERIFY(clickTime(lab) < ClickBoundMs);
    // Turned off and on again, nothing waits on a service that holds an old request.
    choice->Toggle();
    choice->Toggle();
    QVERIFY(clickTime(lab) < ClickBoundMs);
}

BRENVIK_TEST_MAIN(TestVoice)
#include "tst_voice.moc"
