// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's worksheet beside the real laboratory: what the bench shows is what the rows record,
// predictions lock once their material is seen, the wheel changes no choice, a waiting sheet is
// chosen at the next start, an unreadable file is set aside, the PDF reads back, the sheet opens
// again from the tool panel, the two windows are placed as a pair, and closing the laboratory
// asks once about an unsaved sheet.

#include "testmain.h"
#include "testsupport.h"

#include "Printing.h"

#include "SheetStore.h"
#include "SheetWords.h"
#include "TSheetChooser.h"
#include "TSheetCompanion.h"
#include "TSheetWindow.h"
#include "TSpeedButton.h"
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
#include <QScrollBar>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

using namespace testsupport;

namespace {

// Runs the laboratory and the worksheet window together, feeding them mouse, keyboard and
// window-system events and checking the sheet's widgets, its state, its files and its PDFs.
// SheetLab builds the laboratory, attaches the companion that owns the link to the sheet, and
// swaps the shared question box for one that answers by itself until it is destroyed. Tests that
// use the sheet declare PrivateFolders before SheetLab, so the folders are in place when the
// companion starts and remain until after it is gone. A restart is played by destroying one
// SheetLab and building another over the same folders. The placement tests at the end call plain
// geometry functions and need no window.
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
        // The question is stored before the answer is given, so the list's size is the number of
        // times the program asked.
        questions << text;
        return m_answer;
    }
    QStringList questions;

private:
    bool m_answer;
};

/// The laboratory with its worksheet, as `brenvik --worksheet` starts them.
class SheetLab : public Lab
{
public:
    // The Lab base is complete when the companion receives its form, and the sheet comes from the
    // companion. Members are initialised in the order they are declared, so companion must stay
    // declared before sheet.
    explicit SheetLab(bool answer = true)
        : companion(new TSheetCompanion(*form)), sheet(companion->Sheet())
    {
        auto box = std::make_unique<RecordingQuestionBox>(answer);
        // The plain pointer is taken before ownership moves to the services. It stays good until
        // the destructor puts the earlier box back.
        questions = box.get();
        m_questions = toolkit::Services::SetQuestionBox(std::move(box));
        // Started after the question box is in place, so that a question asked during the start
        // could not open a real dialog and block the test.
        companion->Start();
        // With sheets waiting, the chooser comes first and the sheet shows once a choice is made.
        // Waiting for the sheet here would then fail, so chooseSheet does it.
        if (!companion->Chooser())
            QVERIFY(QTest::qWaitForWindowExposed(sheet));
    }
    // Handing back the earlier box releases the recording one, so questions must not be used after
    // this. The Lab base is torn down later, with the earlier box in force.
    ~SheetLab() override { toolkit::Services::SetQuestionBox(std::move(m_questions)); }
    Q_DISABLE_COPY(SheetLab)

    /// The row of a material, by the tests' own name for it.
    const TSheetWindow::TRowWidgets& row(const char* name) const
    {
        // Rows are matched by position: row i of the sheet is taken to be entry i of
        // ExpectedKinds, so both must keep the same order.
        for (int i = 0; i < int(ExpectedKinds.size()); ++i) {
            if (qstrcmp(ExpectedKinds[i].row, name) == 0)
                return sheet->Row(i);
        }
        // qFatal does not return, which is why no value follows. A misspelt name ends the run at
        // once instead of testing a wrong row.
        qFatal("no material %s", name);
    }

    /// Presses button @p index of the chooser of waiting sheets (0 is "Νέο φύλλο") with the
    /// mouse, or goes there with Tab and presses Return.
    void chooseSheet(int index, bool keyboard = false)
    {
        QVERIFY(companion->Chooser());
        QVERIFY(QTest::qWaitForWindowExposed(companion->Chooser()));
        // Keyboard focus belongs to the active window, and becoming active can lag behind being
        // shown, so this is waited for before focus is checked.
        QTRY_COMPARE(QApplication::activeWindow(), companion->Chooser());
        // value() gives a null pointer for an index outside the list, where operator[] would
        // assert.
        QPushButton* button = companion->Chooser()->Buttons().value(index);
        if (keyboard) {
            QCOMPARE(QApplication::focusWidget(), companion->Chooser()->Buttons().value(0));
            // Each Tab goes to whichever widget has the focus at that moment, so the loop walks
            // the real tab order. For index 1 that is one Tab from the first button.
            for (int i = 0; i < index; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), button);
            QTest::keyClick(button, Qt::Key_Return);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // Either way of choosing must end the same: the sheet on screen and the chooser gone or
        // hidden.
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        QVERIFY(!companion->Chooser() || !companion->Chooser()->isVisible());
    }

    /// Chooses item @p index of a combo box with the keyboard, as a pupil without a mouse does.
    static void choose(QComboBox* box, int index)
    {
        box->setFocus();
        // Home makes the count start from the first item, whatever was chosen before: index 2 is
        // Home, Down, Down. On a disabled box the keys change nothing, which
        // seenPredictionIsLocked relies on.
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }

    // Finds the material's menu action by its object name in the form and adds the strip through
    // it, as the other tests do with the form's own members.
    TMatterial* addSample(const char* name)
    {
        for (const ExpectedKind& kind : ExpectedKinds) {
            if (qstrcmp(kind.row, name) == 0)
                return add<TMatterial>(form->findChild<QAction*>(kind.command));
        }
        qFatal("no material %s", name);
    }
    // A toggle: the first call closes the switch of a new circuit and the next opens it again, so
    // tests have to keep count.
    void flip(TTestCircuit* circuit) { click(Qt::LeftButton, at(circuit, landmarks::rocker)); }
    /// A left click on a seated strip takes it out again.
    void release(TMatterial* sample) { click(Qt::LeftButton, at(sample, {5, 5})); }

    TSheetCompanion* companion;
    TSheetWindow* sheet;
    // Borrowed from the services, which own the box while this object lives.
    RecordingQuestionBox* questions = nullptr;

private:
    // The question box that was in force before, kept to be put back by the destructor.
    std::unique_ptr<toolkit::IQuestionBox> m_questions;
};

/// Types Greek text key by key; QTest::keyClicks knows Latin letters only.
void type(QWidget* field, const QString& text)
{
    // Adds at the cursor and clears nothing, so a field that already has text keeps it.
    field->setFocus();
    // One key event per character, with the character as the event's text. The key code can stay
    // unknown because the fields insert the text and do not look at the code.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QString pdfText(const QString& path)
{
    QProcess pdftotext;
    // "-layout" keeps the words of one table row on one line, which the check of the copper row
    // needs; the final "-" sends the text to standard output instead of a file.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
    // A program that does not start, takes over 30 seconds or reports an error gives an empty
    // text, so the caller's search for words fails instead of passing by accident.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

/// Poppler's readers are Linux programs: the Windows build, run under Wine, cannot start them,
/// and reads its PDFs back only as files.
bool pdfReadersPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}
constexpr char NoPdfReaders[] = "poppler's pdftotext and pdffonts run on Linux only";
constexpr char SharedDocuments[] = "the PDFs go to the user's own Documents folder here";

QStringList pdfFiles(const QString& folder)
{
    // Sorted by name, and empty when the folder is not there, so tests can count PDFs before any
    // was written.
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

} // namespace

class TestWorksheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fails the suite on other systems when the tool is missing, so that the PDF tests cannot
        // be skipped there unnoticed. On Windows, which Qt calls "winnt", those tests skip
        // themselves.
        if (!pdfReadersPresent() && QSysInfo::kernelType() != QLatin1String("winnt"))
            QFAIL("pdftotext (poppler-utils) is missing: run scripts/setup.sh --tests");
    }

    // Follows three materials with different fates: aluminium predicted rightly, cardboard
    // predicted wrongly, and wood predicted but not tried.
    void rowsRecordWhatTheLampShowed()
    {
        PrivateFolders folders;
        SheetLab lab;
        SheetLab::choose(lab.row("aluminium").Prediction, 1); // Θα ανάψει
        SheetLab::choose(lab.row("cardboard").Prediction, 1); // Θα ανάψει: wrong
        SheetLab::choose(lab.row("wood").Prediction, 2);      // Δεν θα ανάψει
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);

        TMatterial* aluminium = lab.addSample("aluminium");
        seat(lab, aluminium, circuit);
        // Closed, then opened again, and the strip taken out. The row must keep what was seen
        // while the switch was closed, although the lamp is dark by the time it is read.
        lab.flip(circuit);
        lab.flip(circuit);
        lab.release(aluminium);
        seat(lab, lab.addSample("cardboard"), circuit);
        // The switch was left open by the two flips above, so this third one closes it with the
        // cardboard seated, and the dark lamp counts as an observation.
        lab.flip(circuit);

        QCOMPARE(lab.row("aluminium").Observation->text(), Lit);
        QCOMPARE(lab.row("cardboard").Observation->text(), Dark);
        QCOMPARE(lab.row("wood").Observation->text(), Unseen);
        // isHidden() asks whether the note itself was hidden, whether or not its parents are on
        // screen. Aluminium was predicted to light and did, so there is nothing to remark.
        QVERIFY(lab.row("aluminium").Note->isHidden());
        QVERIFY(!lab.row("cardboard").Note->isHidden());
        QCOMPARE(lab.row("cardboard").Note->text(), QStringLiteral("Η πρόβλεψη δεν επιβεβαιώθηκε"));
        // The note wraps in its column: the sheet never needs more width than it opened with.
        const QScrollArea* scroll = lab.sheet->findChild<QScrollArea*>();
        // The note's place is settled by a layout pass after it is shown, so the geometry checks
        // wait for that and for the pending events.
        QTRY_VERIFY(lab.row("cardboard").Note->isVisible());
        QCoreApplication::processEvents();
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(lab.row("cardboard").Note->geometry().right() <=
                lab.row("cardboard").Observation->geometry().right());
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
        // resolve() loads the library as well as finding the symbol, so errorString() explains
        // either failure.
        QVERIFY2(module.resolve("brenvik_print_page"), qPrintable(module.errorString()));
        // Goes through the program's own lookup instead of the direct load above, with no parent
        // window and a painter that draws nothing. The outcome must be a plain answer, not a crash
        // or a dialog.
        QCOMPARE(toolkit::PrintPage(nullptr, [](QPainter&, QPagedPaintDevice&) {}),
                 toolkit::TPrintOutcome::Unavailable);
    }

    // Calls the module's exported function directly, closes its dialog from a timer and expects
    // the return value 0 with nothing painted.
    void printModuleTellsACancelledDialog()
    {
        if (QSysInfo::kernelType() == QLatin1String("winnt"))
            QSKIP("the print dialog is Windows' own there, not one the test can close");
        QLibrary module(QStringLiteral(BRENVIK_PRINT_MODULE));
        using PrintPageFunction = int (*)(QWidget*, const toolkit::TPagePainter*);
        // The cast is not checked by the compiler: the alias above must match the exported
        // function's real signature, or the call has undefined behaviour.
        const auto print =
            reinterpret_cast<PrintPageFunction>(module.resolve("brenvik_print_page"));
        QVERIFY2(print, qPrintable(module.errorString()));
        bool painted = false;
        const toolkit::TPagePainter paint = [&](QPainter&, QPagedPaintDevice&) { painted = true; };
        // The dialog's own loop runs the timer; it closes the dialog once it is there.
        QTimer closer;
        // print() does not return while the dialog is open, so the closing has to come from inside
        // its event loop. The timer repeats every 50 ms because the dialog may not be up at the
        // first tick; ticks without a modal window do nothing.
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        closer.start(50);
        QCOMPARE(print(nullptr, &paint), 0);
        QVERIFY(!painted);
    }

    // Tries to change a prediction after the result is known, first through the combo box and then
    // directly on the state, so the rule is shown to hold below the widgets too.
    void seenPredictionIsLocked()
    {
        PrivateFolders folders;
        SheetLab lab;
        SheetLab::choose(lab.row("copper").Prediction, 2); // Δεν θα ανάψει
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        // Closed before the strip is there, so seating the copper is what lights the lamp and
        // records it.
        lab.flip(circuit);
        seat(lab, lab.addSample("copper"), circuit);
        QCOMPARE(lab.row("copper").Observation->text(), Lit);

        SheetLab::choose(lab.row("copper").Prediction, 1);
        QCOMPARE(lab.row("copper").Prediction->currentText(), QStringLiteral("Δεν θα ανάψει"));
        // A local copy, so the attempt below cannot alter the sheet. Predict must return false and
        // leave the earlier guess in place.
        TSheetState state = lab.sheet->State();
        QVERIFY(!state.Predict(state.RowOf("CMCopper"), TLampGuess::Lights));
        QCOMPARE(state.Rows()[state.RowOf("CMCopper")].Prediction, TLampGuess::Dark);
    }

    // The steps are words separated by spaces, played in order. The telling row is "seat release
    // flip": the material was in the circuit and the switch was closed, but not at the same time,
    // so nothing may be recorded.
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
        TMatterial* sample = lab.addSample(qPrintable(material));
        // Whatever is neither "seat" nor "flip" is played as a release, so a misspelt step in the
        // data would take the strip out and not be reported.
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

    // Fills in a sheet as a pupil would, saves it, and reads the text back out of the PDF. A
    // second save must go to a new file and leave the first byte for byte the same.
    void pdfReadsBackAndNeverOverwrites()
    {
        if (!pdfReadersPresent())
            QSKIP(NoPdfReaders);
        PrivateFolders folders;
        SheetLab lab;
        type(lab.sheet->NameEdit, QStringLiteral("Ελένη Παππά"));
        type(lab.sheet->ClassEdit, QStringLiteral("Ε2"));
        SheetLab::choose(lab.row("copper").Prediction, 1);
        // Wrong on purpose: wood stays dark, which brings the remark about an unconfirmed
        // prediction into the expected words.
        SheetLab::choose(lab.row("wood").Prediction, 1);
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        // The switch is closed once and stays closed, so each strip is observed as soon as it is
        // seated.
        lab.flip(circuit);
        TMatterial* copper = lab.addSample("copper");
        seat(lab, copper, circuit);
        // The copper is taken out to free the place for the wood; its row keeps the observation.
        lab.release(copper);
        seat(lab, lab.addSample("wood"), circuit);
        // Conclusions come after the observations because the box for an unseen material is
        // disabled and would ignore the keys.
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
        // The captions of the untried materials are expected too: the PDF shows the whole table,
        // not just the rows that were used.
        for (const ExpectedKind& kind : ExpectedKinds)
            expected << QString::fromUtf8(kind.caption);
        for (const QString& words : expected)
            QVERIFY2(text.contains(words), qPrintable(words + " is not in the PDF"));
        // The copper row reads across as the pupil wrote it.
        QVERIFY2(text.contains(QRegularExpression("Έλασμα χαλκού\\s+Θα ανάψει\\s+Η λάμπα άναψε\\s+"
                                                  "Αγωγός")),
                 qPrintable(text));

        // If the file cannot be opened this is empty, and the comparison at the end then fails
        // against the real content.
        const QByteArray firstBytes = [&] {
            QFile file(firstPath);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(lab.sheet->SavePdf());
        const QStringList both = pdfFiles(folders.documents());
        QCOMPARE(both.size(), 2);
        // The second file gets " (2)" before the extension, with the same name and date.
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
        QVERIFY(lab.sheet->SavePdf());
        QProcess pdffonts;
        // Takes the first PDF in the folder, which is the one just saved.
        pdffonts.start("pdffonts", {folders.documents() + '/' + pdfFiles(folders.documents())[0]});
        QVERIFY(pdffonts.waitForFinished(30000));
        const QStringList lines =
            QString::fromUtf8(pdffonts.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // Without this a listing that held nothing but its heading would pass, since the loop
        // below would have no font to check.
        QVERIFY2(lines.size() > 2, qPrintable(lines.join('\n'))); // two lines of heading
        // Skips the two heading lines. In the pattern below, a line ending "yes no yes 7 0"
        // passes, while "no yes yes 7 0" fails, because the "yes" must be followed by two more
        // flags and two numbers.
        for (const QString& font : lines.mid(2)) {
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
        // On a shared Documents folder the test would put a file in the way of the user's own, so
        // it does not run there.
        if (!folders.documentsArePrivate())
            QSKIP(SharedDocuments);
        // A file where the folder should be: no one, root included, can write into it.
        QFile blocker(folders.documents());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SheetLab lab;
        type(lab.sheet->NameEdit, QStringLiteral("Νίκος"));
        const TSheetState before = lab.sheet->State();

        // The folder cannot be used, so saving must return false, name the folder to the pupil and
        // leave the work untouched.
        QVERIFY(!lab.sheet->SavePdf());
        QVERIFY2(lab.sheet->StatusText().startsWith(
                     QStringLiteral("Δεν ήταν δυνατό να γραφτεί το PDF στον φάκελο")),
                 qPrintable(lab.sheet->StatusText()));
        QVERIFY(lab.sheet->StatusText().contains(folders.documents()));
        QCOMPARE(lab.sheet->State(), before);
        // A failed save must not count as one: the mark stays set, so closing the laboratory would
        // still ask about the sheet.
        QVERIFY(lab.sheet->State().ChangedSincePdf);
        QCOMPARE(lab.sheet->NameEdit->text(), QStringLiteral("Νίκος"));
    }

    void restartOffersTheSheet_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("chosen by the mouse") << false;
        QTest::newRow("chosen by the keyboard") << true;
    }

    // The inner block is the first session. Its SheetLab is destroyed at the closing brace while
    // the folders stay, so the second SheetLab starts as the program does the next day.
    void restartOffersTheSheet()
    {
        QFETCH(bool, keyboard);
        PrivateFolders folders;
        {
            SheetLab lab;
            type(lab.sheet->NameEdit, QStringLiteral("Άννα"));
            type(lab.sheet->ClassEdit, QStringLiteral("Ε1"));
            SheetLab::choose(lab.row("iron").Prediction, 2);
            SheetLab::choose(lab.row("graphite").Prediction, 1);
            auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
            lab.flip(circuit);
            // Iron was predicted not to light but does, so after the restart the remark has to
            // come back along with the choices.
            seat(lab, lab.addSample("iron"), circuit);
            SheetLab::choose(lab.row("iron").Conclusion, 1);
            type(lab.sheet->LearnedEdit, QStringLiteral("Ο σίδηρος άγει."));
        }
        SheetLab lab;
        const QList<QPushButton*> buttons = lab.companion->Chooser()->Buttons();
        // One button for a new sheet and one for the sheet left waiting.
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons[0]->text(), QStringLiteral("Νέο φύλλο"));
        QVERIFY2(buttons[1]->text().startsWith(QStringLiteral("Άννα · Ε1 · ")),
                 qPrintable(buttons[1]->text()));
        // Counts materials that were observed: iron was, graphite was merely predicted, so the
        // number is 1.
        QVERIFY(buttons[1]->text().endsWith(QStringLiteral(" · υλικά που δοκιμάστηκαν: 1")));
        QCOMPARE(buttons[1]->accessibleName(), buttons[1]->text());
        QVERIFY(buttons[1]->height() >= 40);
        lab.chooseSheet(1, keyboard);
        QCOMPARE(lab.sheet->NameEdit->text(), QStringLiteral("Άννα"));
        QCOMPARE(lab.sheet->ClassEdit->text(), QStringLiteral("Ε1"));
        QCOMPARE(lab.sheet->LearnedEdit->toPlainText(), QStringLiteral("Ο σίδηρος άγει."));
        QCOMPARE(lab.row("iron").Prediction->currentText(), QStringLiteral("Δεν θα ανάψει"));
        // The lock is restored from the file too: iron was seen, so its prediction stays closed,
        // while graphite's can still be changed.
        QVERIFY(!lab.row("iron").Prediction->isEnabled());
        QCOMPARE(lab.row("iron").Observation->text(), Lit);
        QCOMPARE(lab.row("iron").Conclusion->currentText(), QStringLiteral("Αγωγός"));
        QVERIFY(!lab.row("iron").Note->isHidden());
        QCOMPARE(lab.row("graphite").Prediction->currentText(), QStringLiteral("Θα ανάψει"));
        QVERIFY(lab.row("graphite").Prediction->isEnabled());
        QVERIFY(lab.sheet->StatusText().isEmpty());
        // Still one file: the chosen sheet goes on in its own, and starting the program leaves no
        // empty one beside it.
        QCOMPARE(folders.sheets().size(), 1);
    }

    void choosingANewSheetOrClosingTheChooser_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("Νέο φύλλο") << false;
        QTest::newRow("the chooser closed") << true;
    }

    // Closing the chooser must mean the same as choosing a new sheet: the window opens blank and
    // the waiting sheet is not touched.
    void choosingANewSheetOrClosingTheChooser()
    {
        QFETCH(bool, closed);
        PrivateFolders folders;
        {
            SheetLab lab;
            type(lab.sheet->NameEdit, QStringLiteral("Άννα"));
        }
        SheetLab lab;
        QVERIFY(lab.companion->Chooser());
        if (closed) {
            lab.companion->Chooser()->reject();
            QVERIFY(QTest::qWaitForWindowExposed(lab.sheet));
        } else {
            lab.chooseSheet(0);
        }
        QVERIFY(lab.sheet->NameEdit->text().isEmpty());
        type(lab.sheet->NameEdit, QStringLiteral("Βασίλης"));
        // The folder is read straight afterwards, so the session is finished first and what was
        // typed is in the file by then.
        lab.sheet->Session().Finish();
        // Both pupils' sheets are there, each whole.
        QStringList names;
        // A second session on the same folder stands in for another copy of the program. It is
        // offered Άννα's sheet but not Βασίλης's, though both files exist.
        for (const TSheetSummary& waiting : TSheetSession(folders.stateFolder(), {}).Waiting())
            names << waiting.Name;
        // The new one is held by the lab, and offered to no other copy.
        QCOMPARE(names, QStringList{QStringLiteral("Άννα")});
        QCOMPARE(folders.sheets().size(), 2);
    }

    void previousVersionsSheetIsOffered()
    {
        PrivateFolders folders;
        // The folder has to be made here because the file is written before any laboratory has
        // started.
        QVERIFY(QDir().mkpath(folders.stateFolder()));
        // A state that knows a single material, which the sheet must accept although its own table
        // has more rows.
        TSheetState old({"CMCopper"});
        old.Name = QStringLiteral("Ελένη");
        QFile file(folders.oldSheet());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old.ToJson());
        file.close();
        SheetLab lab;
        QVERIFY(lab.companion->Chooser());
        lab.chooseSheet(1);
        QCOMPARE(lab.sheet->NameEdit->text(), QStringLiteral("Ελένη"));
        // The sheet goes on in the file it was found in and is not moved to a new one.
        QCOMPARE(lab.sheet->Session().Path(), folders.oldSheet());
    }

    // The damaged files are made from a good one by a small change each, so each row fails for its
    // own reason. Every row gives the words the notice must contain.
    void unreadableStateIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");

        const QByteArray good = [] {
            TSheetState state({"CMCopper"});
            state.Name = QStringLiteral("Άννα");
            return state.ToJson();
        }();
        QTest::newRow("cut short")
            << good.left(good.size() / 2) << "δεν είναι ολόκληρο ή είναι χαλασμένο";
        // The length is given because the content ends in zero bytes; made from the plain string,
        // the array would stop before the first of them and have 8 bytes instead of 10.
        QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)
                                 << "δεν είναι ολόκληρο ή είναι χαλασμένο";
        // replace() changes the array it is called on, so it works on a copy. It relies on the
        // exact spacing that ToJson writes: if that changed, nothing would be replaced and the row
        // would fail for want of a notice.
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
        QVERIFY(QDir().mkpath(folders.stateFolder()));
        QFile file(folders.oldSheet());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        SheetLab lab;
        // The explanation must be there right after the start, without the pupil doing anything.
        const QString notice = lab.sheet->StatusText();
        QVERIFY2(notice.contains(why), qPrintable(notice));
        // One line of notice, whatever bytes the file held.
        QVERIFY(!notice.contains('\n'));
        QVERIFY(lab.sheet->NameEdit->text().isEmpty());
        const QStringList aside =
            QDir(folders.stateFolder()).entryList({"worksheet.json.unreadable-*"}, QDir::Files);
        // The file is renamed, not deleted or repaired: it appears once under the new name, its
        // name is in the notice, and its bytes are the same as before.
        QCOMPARE(aside.size(), 1);
        QVERIFY(notice.contains(aside[0]));
        QFile kept(folders.stateFolder() + '/' + aside[0]);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);

        // The new sheet is kept in a file of its own.
        type(lab.sheet->NameEdit, QStringLiteral("Νέα"));
        lab.sheet->Session().Finish();
        QCOMPARE(folders.sheets().size(), 1);
        // The old path must stay free; the new sheet may not take the place of the one set aside.
        QVERIFY(!QFile::exists(folders.oldSheet()));
    }

    // The last column counts PDFs at the end. In the unchanged row the one PDF is saved by the
    // test itself before closing, so closing must neither ask nor write another.
    void closingTheLaboratory_data()
    {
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
        if (pdfs > 0 && !folders.documentsArePrivate())
            QSKIP(SharedDocuments);
        SheetLab lab(answer);
        type(lab.sheet->NameEdit, QStringLiteral("Ζωή"));
        // Saving the PDF clears the mark that something changed, which is what makes closing
        // silent.
        if (!changed)
            QVERIFY(lab.sheet->SavePdf());

        // The sheet closes alone and the laboratory stays.
        lab.sheet->close();
        QVERIFY(lab.form->isVisible());
        // Opened again so that the laboratory's own closing has a visible sheet to take along.
        lab.companion->Show();

        lab.form->close();
        QVERIFY(!lab.sheet->isVisible());
        // A second request, such as the desktop's session ending, asks no more.
        QCloseEvent again;
        // Sent directly, as the form is already closed. The counts below would show a repeated
        // question or a second PDF.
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
        // Makes sure that the arrangement described above was really reached. The test proper is
        // the destruction when the function ends.
        QCOMPARE(circuit->Sample()->Kind().Command, "CMCopper");
    }

    void everyControlIsATouchTarget()
    {
        PrivateFolders folders;
        SheetLab lab;
        int controls = 0;
        for (const QWidget* widget : lab.sheet->findChildren<QWidget*>()) {
            // Keeps what a pupil can reach with Tab and see. The scroll area is left out because
            // it is a frame around the controls, not one of them.
            if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus) ||
                qobject_cast<const QScrollArea*>(widget))
                continue;
            ++controls;
            QVERIFY2(widget->width() >= 24 && widget->height() >= 24,
                     qPrintable(
                         widget->accessibleName() +
                         QStringLiteral(" is %1 x %2").arg(widget->width()).arg(widget->height())));
        }
        // At least 2 + 16 + 1 + 3 = 22, counting a prediction and a conclusion box for each of
        // eight rows. Without it the test would pass even if the filter above let nothing through.
        QVERIFY(controls >= 2 + 8 * 2 + 1 + 3); // name, class, the rows, "Τι έμαθα;", buttons
    }

    void newSheetAfterAsking()
    {
        PrivateFolders folders;
        SheetLab lab;
        type(lab.sheet->NameEdit, QStringLiteral("Ζωή"));
        QTest::mouseClick(lab.sheet->NewSheetButton, Qt::LeftButton);
        // One question, answered yes by the default SheetLab, and the sheet is blank afterwards
        // both in the field and in its state.
        QCOMPARE(lab.questions->questions.size(), 1);
        QVERIFY(lab.sheet->NameEdit->text().isEmpty());
        QVERIFY(lab.sheet->State().Name.isEmpty());
    }

    void wheelOverAClosedBoxScrollsTheSheet_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("delta"); // one notch, up or down
        QTest::newRow("prediction, down") << "prediction" << -120;
        QTest::newRow("prediction, up") << "prediction" << 120;
        QTest::newRow("conclusion of a seen material, down") << "conclusion" << -120;
    }

    // The wheel over a closed combo box must move the sheet and leave the choice alone, because a
    // pupil scrolling past would otherwise change an answer without noticing.
    void wheelOverAClosedBoxScrollsTheSheet()
    {
        QFETCH(QString, box);
        QFETCH(int, delta);
        PrivateFolders folders;
        SheetLab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        lab.flip(circuit);
        seat(lab, lab.addSample("copper"), circuit);
        // Both boxes have to be enabled for the test to mean anything: wood is unseen, so its
        // prediction is open, and copper has been seen, so its conclusion is.
        QComboBox* combo =
            box == "prediction" ? lab.row("wood").Prediction : lab.row("copper").Conclusion;
        // The middle item has a neighbour on either side, so a notch in either direction would
        // change it if the box took the wheel.
        SheetLab::choose(combo, 1);
        const TSheetState before = lab.sheet->State();
        // Small enough to scroll, and scrolled half-way so that both notches can move it.
        lab.sheet->resize(lab.sheet->width(), 200);
        QScrollBar* bar = lab.sheet->findChild<QScrollArea*>()->verticalScrollBar();
        // The scroll range is worked out after the resize has been laid out, hence the wait.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum() / 2);
        // May move the bar again to bring the box into view, so the starting position is read
        // after it.
        lab.sheet->findChild<QScrollArea*>()->ensureWidgetVisible(combo);
        const int scrolled = bar->value();

        // From the window system, as a mouse's wheel comes: only such an event goes on to the
        // box's parents.
        const QPoint middle = combo->mapTo(lab.sheet, combo->rect().center());
        // The event carries the same point twice, in the window's coordinates and in the screen's,
        // and an angle of 120 units up or down, which is one notch.
        QVERIFY(QWindowSystemInterface::handleWheelEvent(
            lab.sheet->windowHandle(), middle, lab.sheet->mapToGlobal(middle), {}, {0, delta}));
        QCoreApplication::processEvents();

        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(lab.sheet->State(), before);
        QVERIFY2(bar->value() != scrolled, "the sheet did not scroll");
    }

    // Checks the button the companion adds to the laboratory's tool panel, then closes the sheet
    // and opens it again with that button.
    void sheetOpensAgainFromTheToolPanel()
    {
        PrivateFolders folders;
        SheetLab lab;
        toolkit::TSpeedButton* button = lab.companion->SheetButton();
        QCOMPARE(button->parentWidget(), lab.form->ScrollBoxPanel);
        QCOMPARE(button->toolTip(), QStringLiteral("Φύλλο εργασίας"));
        QCOMPARE(button->accessibleName(), QStringLiteral("Φύλλο εργασίας"));
        QVERIFY(!button->Glyph().isNull());
        // Below the panel's own two, which keep their places.
        QCOMPARE(lab.form->SubstancesSB->geometry(), QRect(1, 37, 34, 34));
        // bottom() is the last row inside the bevel, y + height - 1, so this asks for a gap and
        // not merely for no overlap.
        QVERIFY(button->y() > lab.form->Bevel2->geometry().bottom() + 2);
        QVERIFY(lab.form->ScrollBoxPanel->rect().contains(button->geometry()));

        type(lab.sheet->NameEdit, QStringLiteral("Ζωή"));
        // Saved before closing: the window must come back with its content and at the same place
        // and size.
        const QRect placed = lab.sheet->geometry();
        lab.sheet->close();
        QVERIFY(lab.form->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(lab.sheet));
        QCOMPARE(lab.sheet->NameEdit->text(), QStringLiteral("Ζωή"));
        QCOMPARE(lab.sheet->geometry(), placed);
        // Tab reaches it after the panel's two buttons, before the bench.
        QCOMPARE(lab.form->SubstancesSB->nextInFocusChain(), button);
    }

    // A plain Lab has no companion, so the panel must hold its own two buttons and no more.
    void noSheetButtonWithoutTheSheet()
    {
        Lab lab;
        QVERIFY(!lab.form->findChild<toolkit::TSpeedButton*>(QStringLiteral("SheetSB")));
        QCOMPARE(lab.form->ScrollBoxPanel->findChildren<toolkit::TSpeedButton*>().size(), 2);
    }

    void newSheetKeepsTheFinishedOne()
    {
        PrivateFolders folders;
        SheetLab lab;
        type(lab.sheet->NameEdit, QStringLiteral("Ζωή"));
        // Taken before the button is pressed, while the session still belongs to the finished
        // sheet.
        const QString finished = lab.sheet->Session().Path();
        QTest::mouseClick(lab.sheet->NewSheetButton, Qt::LeftButton);
        QVERIFY(lab.sheet->NameEdit->text().isEmpty());
        QFile file(finished);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The name is read back from the file itself: starting a new sheet must leave the old one
        // on disk with what the pupil wrote.
        QCOMPARE(TSheetState::FromJson(file.readAll(), {})->Name, QStringLiteral("Ζωή"));
    }

    // Breaks saving by blocking the state folder and checks that the warning survives other
    // messages, then clears the way and waits for the warning to go.
    void failedSaveStaysInSightUntilASaveSucceeds()
    {
        PrivateFolders folders;
        if (!folders.documentsArePrivate())
            QSKIP(SharedDocuments);
        // A file where the state folder should be: no one, root included, can write into it.
        QVERIFY(QDir().mkpath(QFileInfo(folders.stateFolder()).path()));
        QFile blocker(folders.stateFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SheetLab lab;
        type(lab.sheet->NameEdit, QStringLiteral("Νίκος"));
        // Typing does not save at once, so the warning is waited for.
        QTRY_VERIFY2(lab.sheet->StatusText().startsWith(
                         QStringLiteral("Το φύλλο δεν αποθηκεύτηκε στον φάκελο")),
                     qPrintable(lab.sheet->StatusText()));
        // Neither a PDF's message nor a new sheet hides it.
        QVERIFY(lab.sheet->SavePdf());
        QVERIFY(lab.sheet->StatusText().startsWith(QStringLiteral("Το φύλλο δεν αποθηκεύτηκε")));
        QVERIFY(lab.sheet->StatusText().contains(QStringLiteral("αποθηκεύτηκε ως PDF")));
        QTest::mouseClick(lab.sheet->NewSheetButton, Qt::LeftButton);
        QVERIFY(lab.sheet->StatusText().startsWith(QStringLiteral("Το φύλλο δεν αποθηκεύτηκε")));

        QVERIFY(QFile::remove(folders.stateFolder()));
        // With the way clear, a further change is what brings on the next save; the warning then
        // has up to 5 seconds to disappear.
        type(lab.sheet->NameEdit, QStringLiteral("Ά"));
        QTRY_VERIFY_WITH_TIMEOUT(lab.sheet->StatusText().isEmpty(), 5000);
        QCOMPARE(folders.sheets().size(), 1);
    }

    // The answer is yes, so closing tries to write the PDF and fails. The laboratory must then
    // stay open, so the pupil can learn of it before the work is gone.
    void pdfFailingAtClosingKeepsTheLaboratory()
    {
        PrivateFolders folders;
        if (!folders.documentsArePrivate())
            QSKIP(SharedDocuments);
        QFile blocker(folders.documents());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SheetLab lab(true);
        type(lab.sheet->NameEdit, QStringLiteral("Ζωή"));
        // Closed beforehand, so that the check further on shows the sheet being brought back to
        // display the message.
        lab.sheet->close();
        QVERIFY(!lab.form->close());
        QVERIFY(lab.form->isVisible());
        QVERIFY(lab.sheet->isVisible());
        QVERIFY(lab.sheet->StatusText().startsWith(QStringLiteral("Δεν ήταν δυνατό να γραφτεί")));
        // Told once; the next close goes.
        QVERIFY(lab.form->close());
        QCOMPARE(lab.questions->questions.size(), 1);
    }

    void placedAsAPair_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("lab");
        QTest::addColumn<QPoint>("sheet");
        QTest::addColumn<QSize>("sheetFrame");
        QTest::addColumn<bool>("narrow");
        const QSize lab(578, 370);
        // Side by side the frames are 578 + 567 = 1145 wide, leaving 221 of 1366, half of it 110
        // on the left. The taller frame is 650, so the top is (740 - 650) / 2 = 45, and the sheet
        // starts at 110 + 578 = 688.
        QTest::newRow("1366 x 768 with a panel: both, centred together")
            << QRect(0, 0, 1366, 740) << QPoint(110, 45) << QPoint(688, 45) << QSize(567, 650)
            << false;
        // 1145 does not fit in 1024, but 1024 - 578 = 446 is enough for the narrow sheet's 420. It
        // takes the whole 446, and its height of 900 is cut to the screen's 768.
        QTest::newRow("1024 x 768: the narrow sheet in the width left, scrolling")
            << QRect(0, 0, 1024, 768) << QPoint(0, 0) << QPoint(578, 0) << QSize(446, 768) << true;
        // The first row's sums with the screen's own origin added: 1920 + 110 = 2030 and 2030 +
        // 578 = 2608, with a top of (768 - 650) / 2 = 59. Forgetting the origin would put the pair
        // on the other screen.
        QTest::newRow("a screen to the right of another")
            << QRect(1920, 0, 1366, 768) << QPoint(2030, 59) << QPoint(2608, 59) << QSize(567, 650)
            << false;
    }

    void placedAsAPair()
    {
        QFETCH(QRect, available);
        QFETCH(QPoint, lab);
        QFETCH(QPoint, sheet);
        QFETCH(QSize, sheetFrame);
        QFETCH(bool, narrow);
        // The sizes are the laboratory's frame, the sheet's usual frame and the narrow sheet's
        // frame, in that order.
        const auto pair = TSheetCompanion::PlacePair(available, QSize(578, 370), QSize(567, 650),
                                                     QSize(420, 900));
        // The result may be empty, and it is dereferenced from here on.
        QVERIFY(pair);
        QCOMPARE(pair->Lab, lab);
        QCOMPARE(pair->Sheet, sheet);
        QCOMPARE(pair->SheetFrame, sheetFrame);
        QCOMPARE(pair->Narrow, narrow);
        // Holds for every row whatever the exact numbers: the windows do not cover each other, and
        // the sheet lies wholly on the available screen.
        QVERIFY(
            !QRect(pair->Lab, QSize(578, 370)).intersects(QRect(pair->Sheet, pair->SheetFrame)));
        QVERIFY(available.contains(QRect(pair->Sheet, pair->SheetFrame)));
    }

    // 1366 - 1156 leaves 210, less than the 420 the narrow sheet needs, so there must be no pair
    // at all.
    void noPairWhereEvenTheNarrowSheetHasNoRoom()
    {
        // Zoomed twice, the lab takes most of a 1366 screen: the sheet goes beside it as before.
        QVERIFY(!TSheetCompanion::PlacePair(QRect(0, 0, 1366, 768), QSize(1156, 740),
                                            QSize(567, 650), QSize(420, 900)));
    }

    void placedBesideTheLaboratory_data()
    {
        QTest::addColumn<QRect>("lab");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1920, 1080);
        // The sheet is 600 x 700. The laboratory ends at 600 + 560 = 1160, and 1160 + 600 = 1760
        // still fits in 1920, so the sheet stands at its right with the same top.
        QTest::newRow("room on the right") << QRect(600, 200, 560, 400) << QPoint(1160, 200);
        // On the right it would end at 1860 + 600 = 2460, past the screen, so it goes to 1300 -
        // 600 = 700 on the left.
        QTest::newRow("room on the left only") << QRect(1300, 200, 560, 400) << QPoint(700, 200);
        // Neither side has 600 free, but below there is room: 300 + 700 = 1000, within 1080.
        QTest::newRow("room nowhere beside: below") << QRect(100, 0, 1700, 300) << QPoint(100, 300);
        // Below it would reach 900 + 700 = 1600, so nothing is left but to overlap: the sheet is
        // set against the right edge at 1920 - 600 = 1320.
        QTest::newRow("no room at all: the screen's right edge")
            << QRect(0, 0, 1800, 900) << QPoint(1320, 0);
    }

    void placedBesideTheLaboratory()
    {
        QFETCH(QRect, lab);
        QFETCH(QPoint, expected);
        QCOMPARE(TSheetCompanion::PlaceBeside(lab, QSize(600, 700), QRect(0, 0, 1920, 1080)),
                 expected);
    }
};

BRENVIK_TEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
