// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's worksheet beside the real laboratory: what the bench shows is what the rows record,
// predictions lock once their material is seen, the sheet survives a restart and an unreadable
// file, its PDF reads back, and closing the laboratory asks once about an unsaved sheet.

#include "testmain.h"
#include "testsupport.h"

#include "Printing.h"

#include "SheetWords.h"
#include "TSheetCompanion.h"
#include "TSheetWindow.h"
#include "UMatterials5.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>

using namespace testsupport;

namespace {

// These three texts are compared whole with a row's Observation label, so any change in the
// sheet's wording breaks the tests. Lit and Dark are also looked for in the PDF; the dash marks a
// row with nothing observed yet.
const QString Lit = QStringLiteral("Η λάμπα άναψε");
const QString Dark = QStringLiteral("Η λάμπα δεν άναψε");
const QString Unseen = QStringLiteral("—");

/// Answers every question with one answer and counts them.
class RecordingQuestionBox final : public toolkit::IQuestionBox
{
public:
    explicit RecordingQuestionBox(bool answer) : m_answer(answer) {}
    bool Ask(const QString& text) override
    {
        // The text is kept before answering, so the length of the list is the number of times the
        // user was asked.
        questions << text;
        return m_answer;
    }
    QStringList questions;

private:
    bool m_answer;
};

/// A home and a state folder of the test's own, for as long as the object lives.
class PrivateFolders
{
public:
    // The environment has to be set before the laboratory looks up any folder, so tests declare
    // this object before their SheetLab. The reverse order of destruction then keeps the directory
    // in place until the laboratory is gone.
    PrivateFolders()
    {
        qputenv("HOME", m_dir.path().toUtf8());
        qputenv("XDG_STATE_HOME", (m_dir.path() + "/state").toUtf8());
        // With an empty configuration folder, Qt on Linux finds no user setting for Documents and
        // falls back to HOME/Documents, which is what documents() returns.
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + "/config").toUtf8());
    }
    Q_DISABLE_COPY(PrivateFolders)

    QString state() const { return m_dir.path() + "/state/brenvik/worksheet.json"; }
    // Nothing here creates the folder. Until something does, pdfFiles() on this path returns an
    // empty list.
    QString documents() const { return m_dir.path() + "/Documents"; }
    /// Whether the sheet's PDFs go to documents(): Windows takes its Documents folder from the
    /// user's profile, never from HOME.
    bool documentsArePrivate() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) == documents();
    }

private:
    QTemporaryDir m_dir;
};

/// The laboratory with its worksheet, as `brenvik --worksheet` starts them.
class SheetLab : public Lab
{
public:
    // The Lab base has already made the form when the companion is built on it, and companion is
    // declared before sheet because sheet is initialised from it.
    explicit SheetLab(bool answer = true)
        : companion(new TSheetCompanion(*form)), sheet(companion->Sheet())
    {
        // Ownership of the box moves to the services, so a plain pointer is kept for reading the
        // questions. The box that was installed before comes back and is held for the destructor.
        auto box = std::make_unique<RecordingQuestionBox>(answer);
        questions = box.get();
        m_questions = toolkit::Services::SetQuestionBox(std::move(box));
        companion->Show();
        // Key presses and clicks in the tests go to real widgets, so the sheet has to be on the
        // screen before the first of them.
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
    }
    // This runs before the Lab base is destroyed, so a question raised during that teardown would
    // reach the earlier box and not the recording one.
    ~SheetLab() override { toolkit::Services::SetQuestionBox(std::move(m_questions)); }
    Q_DISABLE_COPY(SheetLab)

    /// The row of a material, by the tests' own name for it.
    const TSheetWindow::TRowWidgets& row(const char* name) const
    {
        // The index in ExpectedKinds is used directly as the sheet's row number, so both must list
        // the materials in the same order.
        for (int i = 0; i < int(ExpectedKinds.size()); ++i) {
            // The names are C strings, so their characters are compared; == would compare
            // addresses.
            if (qstrcmp(ExpectedKinds[i].row, name) == 0)
                return sheet->Row(i);
        }
        qFatal("no material %s", name);
    }

    /// Chooses item @p index of a combo box with the keyboard, as a pupil without a mouse does.
    static void choose(QComboBox* box, int index)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }

    // The material is added through its menu action, found by object name. The same command name,
    // such as CMCopper, identifies the row in TSheetState. The new sample is not seated yet;
    // seat() does that.
    TMatterial* addSample(const char* name)
    {
        for (const ExpectedKind& kind : ExpectedKinds) {
            if (qstrcmp(kind.row, name) == 0)
                return add<TMatterial>(form->findChild<QAction*>(kind.command));
        }
        qFatal("no material %s", name);
    }
    // Each click on the rocker toggles the switch, so two flips in a row leave it as it was.
    void flip(TTestCircuit* circuit) { click(Qt::LeftButton, at(circuit, landmarks::rocker)); }
    /// A left click on a seated strip takes it out again.
    void release(TMatterial* sample) { click(Qt::LeftButton, at(sample, {5, 5})); }

    TSheetCompanion* companion;
    TSheetWindow* sheet;
    // Not owned: the question services hold the box until the destructor takes it out.
    RecordingQuestionBox* questions = nullptr;

private:
    std::unique_ptr<toolkit::IQuestionBox> m_questions;
};

/// Types Greek text key by key; QTest::keyClicks knows Latin letters only.
void type(QWidget* field, const QString& text)
{
    field->setFocus();
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The -layout option keeps the columns of a table row on one line, which the copper row's pattern
// in the PDF test needs, and "-" sends the text to standard output. A failed start, a timeout or
// an error exit gives an empty string, so the checks for expected words then fail.
QString pdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

/// Poppler's readers are Linux programs: the Windows build, run under Wine, cannot start them,
/// and reads its PDFs back only as files.
bool pdfReadersPresent()
{
    // Looking for pdftotext stands for both readers, since pdffonts belongs to the same set of
    // tools.
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}
constexpr char NoPdfReaders[] = "poppler's pdftotext and pdffonts run on Linux only";
constexpr char SharedDocuments[] = "the PDFs go to the user's own Documents folder here";

// The names are sorted and come without their folder, so callers put the path in front themselves.
QStringList pdfFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

} // namespace

// Tests that need the laboratory declare PrivateFolders first and SheetLab second, then act
// through the widgets and the bench as a pupil would. Nothing is shared between tests but the
// environment variables, which the next PrivateFolders overwrites.
class TestWorksheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // On Linux a missing reader fails the whole suite, because a failure in initTestCase()
        // stops the other tests from running. On Windows the suite goes on and the tests that read
        // PDFs back skip themselves.
        if (!pdfReadersPresent() && QSysInfo::kernelType() != QLatin1String("winnt"))
            QFAIL("pdftotext (poppler-utils) is missing: run scripts/setup.sh --tests");
    }

    void rowsRecordWhatTheLampShowed()
    {
        PrivateFolders folders;
        SheetLab lab;
        // Predictions come before the bench is used, since a row's prediction closes once its
        // material has been observed.
        SheetLab::choose(lab.row("aluminium").Prediction, 1); // Θα ανάψει
        SheetLab::choose(lab.row("cardboard").Prediction, 1); // Θα ανάψει: wrong
        SheetLab::choose(lab.row("wood").Prediction, 2);      // Δεν θα ανάψει
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);

        TMatterial* aluminium = lab.addSample("aluminium");
        seat(lab, aluminium, circuit);
        // The first flip lights the lamp with aluminium in place and records it; the second opens
        // the switch again. Cardboard is therefore seated in an open circuit, and it is the third
        // flip that makes its observation. The aluminium row must still say Lit after the strip is
        // taken out.
        lab.flip(circuit);
        lab.flip(circuit);
        lab.release(aluminium);
        seat(lab, lab.addSample("cardboard"), circuit);
        lab.flip(circuit);

        QCOMPARE(lab.row("aluminium").Observation->text(), Lit);
        QCOMPARE(lab.row("cardboard").Observation->text(), Dark);
        QCOMPARE(lab.row("wood").Observation->text(), Unseen);
        // isHidden() asks about the note's own state, while isVisible() would also depend on its
        // parents. Aluminium was predicted to light and did, so there is no note; cardboard was
        // predicted to light and stayed dark, so there is one.
        QVERIFY(lab.row("aluminium").Note->isHidden());
        QVERIFY(!lab.row("cardboard").Note->isHidden());
        QCOMPARE(lab.row("cardboard").Note->text(), QStringLiteral("Η πρόβλεψη δεν επιβεβαιώθηκε"));
        // Seen: the conclusion opens and the prediction closes; unseen, the other way round.
        QVERIFY(lab.row("cardboard").Conclusion->isEnabled());
        QVERIFY(!lab.row("cardboard").Prediction->isEnabled());
        QVERIFY(!lab.row("wood").Conclusion->isEnabled());
        QVERIFY(lab.row("wood").Prediction->isEnabled());
        QCOMPARE(lab.row("wood").Prediction->currentText(), QStringLiteral("Δεν θα ανάψει"));
    }

    // Qt's print support comes with the print module at the first print: the module offers the
    // page printer, and where it is missing (beside this suite) printing says it is unavailable.
    void printModule()
    {
        QLibrary module(QStringLiteral(BRENVIK_PRINT_MODULE));
        // resolve() loads the library before looking for the symbol, so this one check covers a
        // module that cannot be loaded and one without the entry point.
        QVERIFY2(module.resolve("brenvik_print_page"), qPrintable(module.errorString()));
        QCOMPARE(toolkit::PrintPage(nullptr, [](QPainter&, QPagedPaintDevice&) {}),
                 toolkit::TPrintOutcome::Unavailable);
    }

    void seenPredictionIsLocked()
    {
        PrivateFolders folders;
        SheetLab lab;
        SheetLab::choose(lab.row("copper").Prediction, 2); // Δεν θα ανάψει
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        // The switch is closed before the copper is seated, so seating alone completes the circuit
        // and makes the observation.
        lab.flip(circuit);
        seat(lab, lab.addSample("copper"), circuit);
        QCOMPARE(lab.row("copper").Observation->text(), Lit);

        // The keys ask for item 1, but the row has been observed, so item 2 must remain.
        SheetLab::choose(lab.row("copper").Prediction, 1);
        QCOMPARE(lab.row("copper").Prediction->currentText(), QStringLiteral("Δεν θα ανάψει"));
        // The state is copied, so the attempt to change it leaves the sheet alone. This checks the
        // lock in the data itself: Predict() must refuse and leave the guess at Dark even when no
        // disabled combo box stands in the way.
        TSheetState state = lab.sheet->State();
        QVERIFY(!state.Predict(state.RowOf("CMCopper"), TLampGuess::Lights));
        QCOMPARE(state.Rows()[state.RowOf("CMCopper")].Prediction, TLampGuess::Dark);
    }

    void observedOnlyWithTheSwitchClosed_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("steps"); // seat, flip, release, in order
        QTest::addColumn<QString>("seen");

        QTest::newRow("seated, switch open") << "copper"
                                             << "seat" << Unseen;
        QTest::newRow("seated, then closed") << "copper"
                                             << "seat flip" << Lit;
        QTest::newRow("closed, then seated") << "zinc"
                                             << "flip seat" << Lit;
        // When the switch closes, the seat is already empty, so iron has had no chance to light
        // the lamp and its row stays unseen.
        QTest::newRow("seated and taken out before closing") << "iron"
                                                             << "seat release flip" << Unseen;
        QTest::newRow("an insulator, closed then seated") << "glass"
                                                          << "flip seat" << Dark;
    }

    void observedOnlyWithTheSwitchClosed()
    {
        QFETCH(QString, material);
        QFETCH(QString, steps);
        QFETCH(QString, seen);
        PrivateFolders folders;
        SheetLab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        // The sample is put on the bench before the steps start but left unseated, so "flip seat"
        // really closes an empty circuit first.
        TMatterial* sample = lab.addSample(qPrintable(material));
        // Any word other than seat and flip counts as release, so a misspelt step in the table
        // would take the sample out instead of failing.
        for (const QString& step : steps.split(' ')) {
            if (step == "seat")
                seat(lab, sample, circuit);
            else if (step == "flip")
                lab.flip(circuit);
            else
                lab.release(sample);
        }
        QCOMPARE(lab.row(qPrintable(material)).Observation->text(), seen);
    }

    void pdfReadsBackAndNeverOverwrites()
    {
        if (!pdfReadersPresent())
            QSKIP(NoPdfReaders);
        PrivateFolders folders;
        SheetLab lab;
        type(lab.sheet->NameEdit, QStringLiteral("Ελένη Παππά"));
        type(lab.sheet->ClassEdit, QStringLiteral("Ε2"));
        SheetLab::choose(lab.row("copper").Prediction, 1);
        // Predicting that wood will light is wrong on purpose: it brings the "not confirmed" note
        // into the PDF, next to a copper row that was predicted correctly.
        SheetLab::choose(lab.row("wood").Prediction, 1);
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        lab.flip(circuit);
        TMatterial* copper = lab.addSample("copper");
        seat(lab, copper, circuit);
        // Taking the copper out frees the seat for the wood. The switch stays closed, so seating
        // the wood is enough to record Dark.
        lab.release(copper);
        seat(lab, lab.addSample("wood"), circuit);
        // Conclusions come after the observations because their boxes are disabled until the
        // material has been seen. Item 1 is "Αγωγός" and item 2 is "Μονωτής".
        SheetLab::choose(lab.row("copper").Conclusion, 1);
        SheetLab::choose(lab.row("wood").Conclusion, 2);
        type(lab.sheet->LearnedEdit, QStringLiteral("Τα μέταλλα είναι αγωγοί."));

        QVERIFY(lab.sheet->SavePdf());
        const QStringList first = pdfFiles(folders.documents());
        QCOMPARE(first.size(), 1);
        const QString date = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
        QCOMPARE(first[0], QStringLiteral("Φύλλο εργασίας - Ελένη Παππά - %1.pdf").arg(date));
        QVERIFY(lab.sheet->StatusText().contains(first[0]));
        const QString firstPath = folders.documents() + '/' + first[0];
        const QString text = pdfText(firstPath);
        QStringList expected{"Ελένη Παππά",
                             "Ε2",
                             sheetwords::LongDate(QDate::currentDate()),
                             "Η πρόβλεψή μου",
                             "Τι παρατήρησα",
                             "Το υλικό είναι",
                             "Θα ανάψει",
                             Lit,
                             Dark,
                             "Αγωγός",
                             "Μονωτής",
                             "Η πρόβλεψη δεν επιβεβαιώθηκε",
                             "Τα μέταλλα είναι αγωγοί."};
        // Every material's caption is expected, including those never put on the bench: the PDF
        // shows the whole table and not just the filled rows.
        for (const ExpectedKind& kind : ExpectedKinds)
            expected << QString::fromUtf8(kind.caption);
        for (const QString& words : expected)
            QVERIFY2(text.contains(words), qPrintable(words + " is not in the PDF"));
        // The copper row reads across as the pupil wrote it.
        QVERIFY2(text.contains(QRegularExpression("Έλασμα χαλκού\\s+Θα ανάψει\\s+Η λάμπα άναψε\\s+"
                                                  "Αγωγός")),
                 qPrintable(text));

        // The bytes are read before the second save so that they can be compared afterwards. The
        // lambda also closes the file before SavePdf() runs again.
        const QByteArray firstBytes = [&] {
            QFile file(firstPath);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(lab.sheet->SavePdf());
        const QStringList both = pdfFiles(folders.documents());
        QCOMPARE(both.size(), 2);
        // The second PDF of the same pupil and day gets " (2)" before its extension, and the first
        // file keeps its name and its bytes.
        QVERIFY(
            both.contains(QStringLiteral("Φύλλο εργασίας - Ελένη Παππά - %1 (2).pdf").arg(date)));
        QFile again(firstPath);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), firstBytes);
    }

    void fontsAreEmbedded()
    {
        if (!pdfReadersPresent())
            QSKIP(NoPdfReaders);
        PrivateFolders folders;
        SheetLab lab;
        // The sheet is left blank, so this also shows that a PDF can be saved without a name or
        // any observation.
        QVERIFY(lab.sheet->SavePdf());
        QProcess pdffonts;
        pdffonts.start("pdffonts", {folders.documents() + '/' + pdfFiles(folders.documents())[0]});
        QVERIFY(pdffonts.waitForFinished(30000));
        const QStringList lines =
            QString::fromUtf8(pdffonts.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // More than two lines means at least one font is listed; otherwise the loop below would
        // pass without checking anything.
        QVERIFY2(lines.size() > 2, qPrintable(lines.join('\n'))); // two lines of heading
        for (const QString& font : lines.mid(2)) {
            // The name is searched for and not compared whole, because an embedded subset carries
            // a prefix before the font's name.
            QVERIFY2(font.contains("DejaVuSans"), qPrintable(font));
            // The "emb" column, before "sub", "uni" and the object's number.
            QVERIFY2(font.contains(
                         QRegularExpression("\\syes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$")),
                     qPrintable(font));
        }
    }

    void unwritableFolderKeepsTheSheet()
    {
        PrivateFolders folders;
        if (!folders.documentsArePrivate())
            QSKIP(SharedDocuments);
        // A file where the folder should be: no one, root included, can write into it.
        QFile blocker(folders.documents());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SheetLab lab;
        type(lab.sheet->NameEdit, QStringLiteral("Νίκος"));
        // This copy is taken after typing and before the failed save, so the comparison below
        // catches any change that the failure makes to the sheet.
        const TSheetState before = lab.sheet->State();

        QVERIFY(!lab.sheet->SavePdf());
        QVERIFY2(lab.sheet->StatusText().startsWith(
                     QStringLiteral("Δεν ήταν δυνατό να γραφτεί το PDF στον φάκελο")),
                 qPrintable(lab.sheet->StatusText()));
        QVERIFY(lab.sheet->StatusText().contains(folders.documents()));
        QCOMPARE(lab.sheet->State(), before);
        // A failed save must not count as one: the flag stays set, so the sheet is still treated
        // as unsaved.
        QVERIFY(lab.sheet->State().ChangedSincePdf);
        QCOMPARE(lab.sheet->NameEdit->text(), QStringLiteral("Νίκος"));
    }

    void restartRestores()
    {
        // The folders outlive the inner block while the first laboratory does not, so everything
        // the second one shows has come from the state file.
        PrivateFolders folders;
        {
            SheetLab lab;
            type(lab.sheet->NameEdit, QStringLiteral("Άννα"));
            type(lab.sheet->ClassEdit, QStringLiteral("Ε1"));
            SheetLab::choose(lab.row("iron").Prediction, 2);
            SheetLab::choose(lab.row("graphite").Prediction, 1);
            auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
            lab.flip(circuit);
            seat(lab, lab.addSample("iron"), circuit);
            SheetLab::choose(lab.row("iron").Conclusion, 1);
            type(lab.sheet->LearnedEdit, QStringLiteral("Ο σίδηρος άγει."));
        }
        SheetLab lab;
        QCOMPARE(lab.sheet->NameEdit->text(), QStringLiteral("Άννα"));
        QCOMPARE(lab.sheet->ClassEdit->text(), QStringLiteral("Ε1"));
        QCOMPARE(lab.sheet->LearnedEdit->toPlainText(), QStringLiteral("Ο σίδηρος άγει."));
        QCOMPARE(lab.row("iron").Prediction->currentText(), QStringLiteral("Δεν θα ανάψει"));
        QVERIFY(!lab.row("iron").Prediction->isEnabled());
        QCOMPARE(lab.row("iron").Observation->text(), Lit);
        QCOMPARE(lab.row("iron").Conclusion->currentText(), QStringLiteral("Αγωγός"));
        // Iron was predicted to stay dark and lit the lamp, so the note has to reappear after the
        // restart. Graphite, predicted but never seated, has to come back with its prediction
        // still open.
        QVERIFY(!lab.row("iron").Note->isHidden());
        QCOMPARE(lab.row("graphite").Prediction->currentText(), QStringLiteral("Θα ανάψει"));
        QVERIFY(lab.row("graphite").Prediction->isEnabled());
        // A state file that reads well is restored without any message; the status line speaks up
        // when a file has to be set aside.
        QVERIFY(lab.sheet->StatusText().isEmpty());
    }

    void unreadableStateIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");

        // The rows start from a valid one-material sheet written by ToJson(), so each altered copy
        // differs from a readable file in just the one respect under test.
        const QByteArray good = [] {
            TSheetState state({"CMCopper"});
            state.Name = QStringLiteral("Άννα");
            return state.ToJson();
        }();
        QTest::newRow("cut short")
            << good.left(good.size() / 2) << "δεν είναι ολόκληρο ή είναι χαλασμένο";
        // The length is given because the content holds zero bytes; without it the array would end
        // at the first of them.
        QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)
                                 << "δεν είναι ολόκληρο ή είναι χαλασμένο";
        // replace() changes the array it is called on, so it works on a copy of good. It also
        // depends on the exact spacing of the JSON: if the text were not found, the file would
        // stay valid and the test would fail.
        QTest::newRow("from a newer version")
            << QByteArray(good).replace("\"version\": 1", "\"version\": 2")
            << "γράφτηκε από νεότερη έκδοση του προγράμματος";
        QTest::newRow("a conclusion without an observation")
            << QByteArray(good).replace("\"conclusion\": \"none\"", "\"conclusion\": \"conductor\"")
            << "συμπέρασμα χωρίς παρατήρηση";
    }

    void unreadableStateIsSetAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        PrivateFolders folders;
        // Opening a file for writing does not create its folder, and the laboratory that would
        // otherwise make it has not started yet.
        QVERIFY(QDir().mkpath(QFileInfo(folders.state()).path()));
        QFile file(folders.state());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        SheetLab lab;
        const QString notice = lab.sheet->StatusText();
        QVERIFY2(notice.contains(why), qPrintable(notice));
        // The notice has to fit the status line, so it must be a single line.
        QVERIFY(!notice.contains('\n'));
        QVERIFY(lab.sheet->NameEdit->text().isEmpty());
        const QStringList aside = QDir(QFileInfo(folders.state()).path())
                                      .entryList({"worksheet.json.unreadable-*"}, QDir::Files);
        // Exactly one file is set aside, the notice names it, and its bytes are the ones written
        // above, so nothing of the pupil's work is lost.
        QCOMPARE(aside.size(), 1);
        QVERIFY(notice.contains(aside[0]));
        QFile kept(QFileInfo(folders.state()).path() + '/' + aside[0]);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);

        // The new sheet is kept where the old one was.
        type(lab.sheet->NameEdit, QStringLiteral("Νέα"));
        // The laboratory is still running here, so saving does not wait for it to close.
        QVERIFY(QFile::exists(folders.state()));
    }

    void closingTheLaboratory_data()
    {
        // The pdfs column counts every PDF at the end of the test. In the last row the single file
        // is the one saved before closing; in the first it is the one written because the answer
        // was yes.
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("pdfs");

        QTest::newRow("changed, saved") << true << true << 1 << 1;
        QTest::newRow("changed, not saved") << true << false << 1 << 0;
        QTest::newRow("unchanged since its PDF") << false << true << 0 << 1;
    }

    void closingTheLaboratory()
    {
        QFETCH(bool, changed);
        QFETCH(bool, answer);
        QFETCH(int, questions);
        QFETCH(int, pdfs);
        PrivateFolders folders;
        // The row that expects no PDF runs even where Documents is shared, because nothing is
        // saved there.
        if (pdfs > 0 && !folders.documentsArePrivate())
            QSKIP(SharedDocuments);
        SheetLab lab(answer);
        type(lab.sheet->NameEdit, QStringLiteral("Ζωή"));
        // The name is typed in every row, so the sheet begins as changed; a successful save is
        // what makes it unchanged.
        if (!changed)
            QVERIFY(lab.sheet->SavePdf());

        // The sheet closes alone and the laboratory stays.
        lab.sheet->close();
        QVERIFY(lab.form->isVisible());
        lab.companion->Show();

        lab.form->close();
        QVERIFY(!lab.sheet->isVisible());
        // A second request, such as the desktop's session ending, asks no more.
        QCloseEvent again;
        // The event is delivered straight to the form, which has already closed, so the total
        // below also covers the second request.
        QApplication::sendEvent(lab.form, &again);
        QCOMPARE(lab.questions->questions.size(), questions);
        QCOMPARE(pdfFiles(folders.documents()).size(), pdfs);
    }

    void benchFreedAfterTheSheet()
    {
        // A cleaned bench is younger than the sheet, so it is freed after it; a seated copper
        // made before its circuit outlives it there and puts the lamp out, and the sheet must no
        // longer be listening (AddressSanitizer tells).
        PrivateFolders folders;
        SheetLab lab;
        lab.form->CleanSB->click();
        TMatterial* copper = lab.addSample("copper");
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        seat(lab, copper, circuit);
        // This confirms that the copper is really seated; without that the teardown would prove
        // nothing. The actual test happens after this line, when lab is destroyed.
        QCOMPARE(circuit->Sample()->Kind().Command, "CMCopper");
    }

    void everyControlIsATouchTarget()
    {
        PrivateFolders folders;
        SheetLab lab;
        int controls = 0;
        for (const QWidget* widget : lab.sheet->findChildren<QWidget*>()) {
            // What remains is what the Tab key can reach on the screen. The scroll area is left
            // out as a mere container, while the "Τι έμαθα;" text field still counts because it is
            // not a QScrollArea. Disabled conclusion boxes count too.
            if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus) ||
                qobject_cast<const QScrollArea*>(widget))
                continue;
            ++controls;
            QVERIFY2(widget->width() >= 24 && widget->height() >= 24,
                     qPrintable(
                         widget->accessibleName() +
                         QStringLiteral(" is %1 x %2").arg(widget->width()).arg(widget->height())));
        }
        // The sum is 2 + 16 + 1 + 3 = 22. It guards against a filter that lets too few controls
        // through and so makes the size check pass unnoticed.
        QVERIFY(controls >= 2 + 8 * 2 + 1 + 3); // name, class, the rows, "Τι έμαθα;", buttons
    }

    void newSheetAfterAsking()
    {
        PrivateFolders folders;
        SheetLab lab;
        type(lab.sheet->NameEdit, QStringLiteral("Ζωή"));
        // SheetLab answers yes by default, so the one question is accepted and both the field and
        // the state behind it must be emptied.
        QTest::mouseClick(lab.sheet->NewSheetButton, Qt::LeftButton);
        QCOMPARE(lab.questions->questions.size(), 1);
        QVERIFY(lab.sheet->NameEdit->text().isEmpty());
        QVERIFY(lab.sheet->State().Name.isEmpty());
    }

    void placedBesideTheLaboratory_data()
    {
        QTest::addColumn<QRect>("lab");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1920, 1080);
        // The sheet is 600 x 700 in every row. Here the laboratory ends at 600 + 560 = 1160, and
        // 1160 + 600 = 1760 still fits within 1920.
        QTest::newRow("room on the right") << QRect(600, 200, 560, 400) << QPoint(1160, 200);
        // On the right 1860 + 600 would pass 1920, but on the left 1300 - 600 = 700 is still on
        // the screen.
        QTest::newRow("room on the left only") << QRect(1300, 200, 560, 400) << QPoint(700, 200);
        // The right would need 1800 + 600 and the left 100 - 600, and neither fits. Below, 300 +
        // 700 = 1000 stays within 1080.
        QTest::newRow("room nowhere beside: below") << QRect(100, 0, 1700, 300) << QPoint(100, 300);
        // Below would need 900 + 700 = 1600, so the sheet overlaps the laboratory, at x = 1920 -
        // 600 = 1320.
        QTest::newRow("no room at all: the screen's right edge")
            << QRect(0, 0, 1800, 900) << QPoint(1320, 0);
    }

    void placedBesideTheLaboratory()
    {
        QFETCH(QRect, lab);
        QFETCH(QPoint, expected);
        // PlaceBeside() works on plain rectangles, so no window is opened and the size of the real
        // screen does not matter.
        QCOMPARE(TSheetCompanion::PlaceBeside(lab, QSize(600, 700), QRect(0, 0, 1920, 1080)),
                 expected);
    }
};

// The test class is declared in a source file and not in a header, so the code that moc generates
// for it has to be included after it.
BRENVIK_TEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
