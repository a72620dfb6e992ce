// SPDX-License-Identifier: GPL-3.0-or-later
// The program in other languages: every text a pupil or teacher reads goes through the
// translations (the test builds' made-up language wraps each one in markers, so a text without
// them is one the translations miss), Arabic texts read from the right, and the laboratory itself
// is the same picture in every language.
#include "Language.h"
#include "ScriptFonts.h"
#include "Services.h"
#include "SheetWords.h"
#include "TAccessible.h"
#include "TLanguageChoice.h"
#include "TSheetCompanion.h"
#include "TSheetWindow.h"
#include "UMatterials5.h"
#include "UWasteBoxes5.h"
#include "languagesupport.h"
#include "testmain.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPointingDevice>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QXmlStreamReader>

using namespace testsupport;

namespace {

/// Every text a widget and its children show or give a screen reader.
QList<Read> textsOf(QWidget* root)
{
    QList<Read> texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        const QString name = QStringLiteral("%1 %2").arg(
            QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        if (widget->isWindow())
            texts << Read{name + QStringLiteral(" caption"), widget->windowTitle()};
        texts << OwnTexts(widget, name);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << Read{name + QStringLiteral(" item %1").arg(i), combo->itemText(i)};
        }
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            for (QAction* action : menu->actions())
                texts << Read{name + QStringLiteral(" item ") + action->objectName(),
                              action->text()};
        }
    }
    return texts;
}

/// What a screen reader reads of the bench and of each object on it.
QList<Read> accessibleTextsOf(toolkit::TScrollBox* bench)
{
    QList<Read> texts;
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(bench);
    texts << Read{QStringLiteral("bench name"), surface->text(QAccessible::Name)};
    for (int i = 0; i < surface->childCount(); ++i) {
        QAccessibleInterface* child = surface->child(i);
        texts << Read{QStringLiteral("bench object %1 name").arg(i), child->text(QAccessible::Name)}
              << Read{QStringLiteral("bench object %1 description").arg(i),
                      child->text(QAccessible::Description)};
    }
    return texts;
}

/// Fails naming every text read outside the markers.
void expectAllMarked(const QList<Read>& texts)
{
    QStringList missed;
    for (const Read& read : texts) {
        if (HasLetters(Unmarked(read.text)))
            missed << QStringLiteral("%1: \"%2\"").arg(read.where, read.text);
    }
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("read without the translations:\n") +
                                          missed.join(QLatin1Char('\n'))));
}

/// The experiment of these tests: a circuit, every material, copper seated and the switch
/// closed, the iron strip thrown into the bin.
TTestCircuit* experiment(Lab& lab)
{
    auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
    TMatterial* copper = nullptr;
    for (const ExpectedKind& kind : ExpectedKinds) {
        auto* sample =
            lab.add<TMatterial>(lab.form->findChild<QAction*>(QString::fromLatin1(kind.command)));
        if (QLatin1String(kind.row) == QLatin1String("copper"))
            copper = sample;
        else
            lab.drag(Qt::LeftButton, Lab::at(sample, {10, 5}),
                     QPoint(20 + 50 * int(lab.objects<TMatterial>().size()), 260));
    }
    seat(lab, copper, circuit);
    lab.click(Qt::LeftButton, Lab::at(circuit, landmarks::rocker));
    TMatterial* iron = nullptr;
    for (TMatterial* sample : lab.objects<TMatterial>()) {
        if (sample->Hint() == toolkit::Tr("TMatterial", "Σίδηρος"))
            iron = sample;
    }
    lab.drag(Qt::RightButton, Lab::at(iron, {10, 5}), landmarks::overBox);
    settle();
    return circuit;
}

/// The texts of the box that opens while @p ask runs; its "no" is clicked.
QList<Read> boxTexts(const std::function<void()>& ask)
{
    QList<Read> texts;
    whenPopupOpens([&texts](QWidget* box) {
        texts = textsOf(box);
        for (auto* button : box->findChildren<QAbstractButton*>()) {
            if (button->text() == toolkit::Tr("QuestionBox", "Όχι"))
                button->click();
        }
    });
    ask();
    return texts;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyTextIsTranslated();
    void helpAndRefusalsAreTranslated_data();
    void helpAndRefusalsAreTranslated();
    void languageButtonOpensTheLanguagesInTheirOwnNames_data();
    void languageButtonOpensTheLanguagesInTheirOwnNames();
    void choosingALanguageSaysEveryTextAgain();
    void continuedSheetOpensInItsLanguage();
    void arabicMenuReadsFromTheRightAtItsPlace();
    void benchIsTheSamePictureInEveryLanguage();
    void everyCharacterHasAGlyph();
};

void TestLanguages::cleanup()
{
    Speak(toolkit::NativeLanguage);
}

void TestLanguages::everyTextIsTranslated()
{
    QTemporaryDir home;
    qputenv("XDG_STATE_HOME", home.filePath(QStringLiteral("state")).toUtf8());
    // A saved sheet that cannot be read: the sheet says so on its message line.
    QDir().mkpath(home.filePath(QStringLiteral("state/brenvik")));
    QFile broken(home.filePath(QStringLiteral("state/brenvik/worksheet.json")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("{ not a sheet");
    broken.close();

    Speak(toolkit::PseudoLanguage);
    QCOMPARE(toolkit::CurrentDictionary().Language(), toolkit::PseudoLanguage);
    Lab lab;
    {
        // Pictures missing: the boxes that say so.
        HiddenPictures hidden({QStringLiteral("WASTEBOX5"), QStringLiteral("ZINC5")});
        new TWastesBox(lab.bench());
        lab.add<TMatterial>(lab.form->CMZinc);
    }
    QCOMPARE(lab.recorders.messageBox->messages.size(), 2);
    toolkit::ReportException(std::make_exception_ptr(42));
    experiment(lab);

    QList<Read> texts = textsOf(lab.form) + accessibleTextsOf(lab.bench());
    for (const QString& message : lab.recorders.messageBox->messages)
        texts << Read{QStringLiteral("message box"), message};
    for (const QString& error : lab.recorders.errorBox->errors)
        texts << Read{QStringLiteral("error box"), error};

    auto* companion = new TSheetCompanion(*lab.form);
    TSheetWindow* sheet = companion->Sheet();
    const QString today = sheetwords::LongDate(QDate::currentDate());
    for (const Read& read : textsOf(sheet)) {
        if (read.text != today) // a date, not a text
            texts << read;
    }
    texts += boxTexts([sheet] { sheet->NewSheetButton->click(); });
    QVERIFY(!texts.isEmpty());
    expectAllMarked(texts);
    qunsetenv("XDG_STATE_HOME");
}

void TestLanguages::helpAndRefusalsAreTranslated_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("--help") << QStringList{"--lang", "qps", "--help"} << 0;
    QTest::newRow("an unknown option") << QStringList{"--lang", "qps", "--bogus"} << 2;
    QTest::newRow("a bad zoom") << QStringList{"--lang", "qps", "--zoom", "7"} << 2;
}

void TestLanguages::helpAndRefusalsAreTranslated()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QProcess program;
    program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    program.start(QStringLiteral(BRENVIK_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), status);
    const QString said = QString::fromUtf8(status == 0 ? program.readAllStandardOutput()
                                                       : program.readAllStandardError());
    // Left of the markers: the program's name, the options and their values as typed.
    static const QRegularExpression syntax(
        QStringLiteral("brenvik|--?[a-z]+|<N\\|fit>|<\\[~.*?~\\]>|'[^']*'|«[^»]*»|Qt"));
    QString rest = Unmarked(said);
    rest.remove(syntax);
    QVERIFY2(!HasLetters(rest), qPrintable(QStringLiteral("read without the translations:\n") +
                                           said + QStringLiteral("\nleft: ") + rest));
}

void TestLanguages::languageButtonOpensTheLanguagesInTheirOwnNames_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse") << QStringLiteral("mouse");
    QTest::newRow("finger") << QStringLiteral("finger");
    QTest::newRow("keyboard") << QStringLiteral("keyboard");
}

void TestLanguages::languageButtonOpensTheLanguagesInTheirOwnNames()
{
    QFETCH(QString, how);
    Lab lab;
    auto* choice = new TLanguageChoice(*lab.form);
    toolkit::TSpeedButton* button = choice->Button();
    // Below the panel's own two, which keep their places, and after them in the Tab order.
    QCOMPARE(lab.form->CleanSB->geometry(), QRect(1, 1, 34, 34));
    QCOMPARE(lab.form->SubstancesSB->geometry(), QRect(1, 37, 34, 34));
    QVERIFY(button->y() > lab.form->Bevel2->geometry().bottom() + 2);
    QVERIFY(lab.form->findChild<QFrame*>(QStringLiteral("AddedButtonsLine")));
    QCOMPARE(lab.form->SubstancesSB->nextInFocusChain(), button);
    QCOMPARE(button->toolTip(), QStringLiteral("Γλώσσα"));
    QCOMPARE(button->accessibleName(), QStringLiteral("Γλώσσα"));

    QStringList items;
    QStringList checked;
    QPoint opened;
    whenPopupOpens([&](QWidget* popup) {
        opened = popup->geometry().topLeft();
        for (QAction* item : choice->Menu()->actions()) {
            items << item->text();
            if (item->isChecked())
                checked << item->text();
        }
        popup->close();
    });
    const QPoint middle = button->rect().center();
    if (how == QLatin1String("mouse")) {
        QTest::mouseClick(button, Qt::LeftButton, {}, middle);
    } else if (how == QLatin1String("finger")) {
        static QPointingDevice* screen =
            QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
        const QPoint at = button->mapTo(lab.form, middle);
        QTest::touchEvent(lab.window(), screen).press(0, at, lab.window());
        QTest::touchEvent(lab.window(), screen).release(0, at, lab.window());
    } else {
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    }
    QTRY_VERIFY(!items.isEmpty());
    QCOMPARE(items, (QStringList{"Ελληνικά", "English", "Shqip", "Українська", "العربية", "فارسی",
                                 "ქართული"}));
    QCOMPARE(checked, QStringList{QStringLiteral("Ελληνικά")});
    // Beside the panel, level with the button.
    const QPoint expected =
        lab.form->mapToGlobal(QPoint(lab.form->ScrollBoxPanel->width() + 2, button->y() + 2));
    QCOMPARE(opened, expected);
}

/// What a pupil has on the bench and the sheet, and everything they read there.
struct Seen
{
    QImage window;
    TSheetState sheet;
    QList<Read> texts;
    QList<Read> languageNames;
};

Seen seen(Lab& lab, TSheetCompanion& companion, TLanguageChoice& choice)
{
    Seen now{lab.form->grab().toImage(), companion.Session().State(), {}, textsOf(choice.Menu())};
    // Kept with the sheet: the rest of it must stay as it was.
    now.sheet.Language.clear();
    // The window's children: the sheet and the menus among them.
    const QString today = sheetwords::LongDate(QDate::currentDate());
    for (const Read& read : textsOf(lab.form) + accessibleTextsOf(lab.bench())) {
        // A date is not a text, and the languages' names are their own.
        if (!read.text.isEmpty() && read.text != today && !now.languageNames.contains(read))
            now.texts << read;
    }
    now.texts << Read{QStringLiteral("message box caption"), toolkit::Services::ApplicationTitle()}
              << Read{QStringLiteral("sheet's message line"), companion.Sheet()->StatusText()};
    return now;
}

QStringList textsRead(const QList<Read>& texts)
{
    QStringList read;
    for (const Read& text : texts)
        read << text.where + QStringLiteral(": ") + text.text;
    return read;
}

/// The text of the newest PDF in @p folder; empty where poppler's pdftotext is missing.
QString newestPdfText(const QString& folder)
{
    const QFileInfoList pdfs =
        QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    if (pdfs.isEmpty())
        return QString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdfs.first().filePath(), QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

void TestLanguages::choosingALanguageSaysEveryTextAgain()
{
    PrivateFolders folders;
    QList<QObject*> renamed;
    toolkit::SetAnnouncementRecorder([&renamed](QAccessibleEvent* event) {
        if (event->type() == QAccessible::NameChanged)
            renamed << event->object();
    });
    const auto unheard = qScopeGuard([] { toolkit::SetAnnouncementRecorder({}); });
    Lab lab;
    auto* choice = new TLanguageChoice(*lab.form);
    auto* companion = new TSheetCompanion(*lab.form);
    TSheetWindow* sheet = companion->Sheet();
    experiment(lab);
    QTest::keyClicks(sheet->NameEdit, QStringLiteral("Eleni"));
    QTest::keyClick(sheet->Row(3).Prediction, Qt::Key_Down);
    QVERIFY(sheet->SavePdf());
    const Seen greek = seen(lab, *companion, *choice);
    QCOMPARE(greek.sheet.Name, QStringLiteral("Eleni"));
    QVERIFY(greek.sheet.Rows()[2].Observed());

    QStringList languages = toolkit::OfferedLanguages();
    languages.removeAll(toolkit::NativeLanguage);
    languages << toolkit::PseudoLanguage << toolkit::NativeLanguage;
    for (const QString& language : std::as_const(languages)) {
        renamed.clear();
        choice->Choose(language);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(toolkit::CurrentDictionary().Language(), language);
        const Seen now = seen(lab, *companion, *choice);
        // The pupil's work and the bench, exactly as they were.
        QVERIFY2(now.window == greek.window, qPrintable(language + QStringLiteral(": the bench")));
        QCOMPARE(now.sheet, greek.sheet);
        QCOMPARE(companion->Session().State().Language, language);
        QCOMPARE(textsRead(now.languageNames), textsRead(greek.languageNames));
        for (QAction* item : choice->Menu()->actions())
            QCOMPARE(item->isChecked(), item->data().toString() == language);
        // Directions follow the language; the bench is never mirrored.
        QCOMPARE(sheet->layoutDirection(), toolkit::TextDirection());
        QCOMPARE(choice->Menu()->layoutDirection(), toolkit::TextDirection());
        QCOMPARE(lab.form->Substancespopup->layoutDirection(), toolkit::TextDirection());
        QCOMPARE(lab.form->layoutDirection(), Qt::LeftToRight);
        // Each choice box as wide as its longest choice in the new words.
        for (int row = 0; row < int(sheet->State().Rows().size()); ++row) {
            for (QComboBox* box : {sheet->Row(row).Prediction, sheet->Row(row).Conclusion}) {
                for (int item = 0; item < box->count(); ++item)
                    QVERIFY2(box->sizeHint().width() >
                                 box->fontMetrics().horizontalAdvance(box->itemText(item)),
                             qPrintable(language + QStringLiteral(": ") + box->itemText(item)));
            }
        }
        // A screen reader hears every object on the bench renamed.
        for (toolkit::TGraphicControl* object : lab.objects<toolkit::TGraphicControl>())
            QVERIFY2(renamed.contains(object),
                     qPrintable(language + QStringLiteral(": ") + object->Hint()));
        if (language == toolkit::PseudoLanguage)
            expectAllMarked(now.texts);
        else if (language == toolkit::NativeLanguage)
            QCOMPARE(textsRead(now.texts), textsRead(greek.texts));
        else
            QVERIFY(lab.form->windowTitle() != QStringLiteral("Ηλεκτρική αγωγιμότητα"));
    }
    // The PDF from then on, in the language chosen.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        !folders.documentsArePrivate())
        return;
    choice->Choose(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents();
    QVERIFY(sheet->SavePdf());
    const QString pdf = newestPdfText(folders.documents());
    QVERIFY2(pdf.contains(QStringLiteral("Worksheet")) &&
                 pdf.contains(QStringLiteral("Copper strip")) &&
                 !pdf.contains(QStringLiteral("Φύλλο")),
             qPrintable(pdf));
}

void TestLanguages::continuedSheetOpensInItsLanguage()
{
    PrivateFolders folders;
    {
        // A pupil writes in Ukrainian, then the program ends.
        Lab lab;
        auto* choice = new TLanguageChoice(*lab.form);
        auto* companion = new TSheetCompanion(*lab.form);
        choice->Choose(QStringLiteral("uk"));
        QCoreApplication::sendPostedEvents();
        QTest::keyClicks(companion->Sheet()->NameEdit, QStringLiteral("Oksana"));
        companion->Session().Finish();
    }
    Speak(toolkit::NativeLanguage);
    Lab lab;
    new TLanguageChoice(*lab.form);
    auto* companion = new TSheetCompanion(*lab.form);
    const QList<TSheetSummary> waiting = companion->Session().Waiting();
    QCOMPARE(waiting.size(), 1);
    QCOMPARE(toolkit::CurrentDictionary().Language(), toolkit::NativeLanguage);
    companion->Session().Continue(waiting.first().Path);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(toolkit::CurrentDictionary().Language(), QStringLiteral("uk"));
    QCOMPARE(companion->Sheet()->NameEdit->text(), QStringLiteral("Oksana"));
    QCOMPARE(lab.form->windowTitle(), toolkit::Tr("BrenvikForm", "Ηλεκτρική αγωγιμότητα"));
    QVERIFY(lab.form->windowTitle() != QStringLiteral("Ηλεκτρική αγωγιμότητα"));
    // A new sheet goes on in the language spoken.
    companion->Session().StartNew();
    QCOMPARE(companion->Session().State().Language, QStringLiteral("uk"));
}

void TestLanguages::arabicMenuReadsFromTheRightAtItsPlace()
{
    QPoint greekPlace;
    for (const QString& language : {QStringLiteral("el"), QStringLiteral("ar")}) {
        Speak(language);
        Lab lab;
        QMenu* menu = lab.form->Substancespopup;
        QCOMPARE(menu->layoutDirection(), toolkit::TextDirection());
        QImage shot;
        QPoint place;
        whenPopupOpens([&](QWidget* popup) {
            shot = popup->grab().toImage();
            place = popup->geometry().topLeft();
            popup->close();
        });
        lab.form->SubstancesSBClick();
        QVERIFY(!shot.isNull());
        if (language == QLatin1String("el")) {
            greekPlace = place;
            continue;
        }
        QCOMPARE(place, greekPlace);
        // Each item's text ends at the same place on the right: where its ink begins on the
        // left, plus its width, is the same for every item.
        const QFontMetrics metrics(menu->font());
        QList<int> ends;
        const qreal ratio = shot.devicePixelRatio();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QRect row = menu->actionGeometry(action);
            int left = -1;
            for (int x = row.left(); x <= row.right() && left < 0; ++x) {
                for (int y = row.top(); y <= row.bottom(); ++y) {
                    if (qGray(shot.pixel(QPoint(x, y) * ratio)) < 100) {
                        left = x;
                        break;
                    }
                }
            }
            QVERIFY2(left >= 0, qPrintable(action->text()));
            ends << left + metrics.horizontalAdvance(action->text());
        }
        const auto [shortest, longest] = std::minmax_element(ends.begin(), ends.end());
        QVERIFY2(
            *longest - *shortest <= 3,
            qPrintable(
                QStringLiteral("the items' texts end at %1 .. %2").arg(*shortest).arg(*longest)));
    }
}

void TestLanguages::benchIsTheSamePictureInEveryLanguage()
{
    QImage greek;
    QStringList languages = toolkit::AvailableLanguages();
    languages.removeAll(toolkit::NativeLanguage);
    languages.prepend(toolkit::NativeLanguage);
    for (const QString& language : languages) {
        Speak(language);
        Lab lab;
        TTestCircuit* circuit = experiment(lab);
        QVERIFY(circuit->StateText().contains(toolkit::Tr("TTestCircuit", "αναμμένη")));
        const QImage window = lab.form->grab().toImage();
        if (language == toolkit::NativeLanguage) {
            greek = window;
            continue;
        }
        QVERIFY(!greek.isNull());
        QVERIFY2(window == greek, qPrintable(language + QStringLiteral(": the window differs")));
    }
}

namespace {

/// The language a translation is for, by its file's name: "brenvik_fa.ts", "qt/qt_fa.ts" -> "fa".
QString languageOfFile(const QString& path)
{
    return QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
}

/// Every text of every translation under @p folder, Qt's own among them, and the texts they are
/// made from, by the language in the file's name.
void readTranslations(const QString& folder, QMap<QString, QStringList>& texts)
{
    QDirIterator files(folder, {QStringLiteral("*.ts")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QStringList& language = texts[languageOfFile(path)];
        QXmlStreamReader reader(&file);
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && (reader.name() == QLatin1String("source") ||
                                            reader.name() == QLatin1String("translation")))
                language << reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        QVERIFY2(!reader.hasError(),
                 qPrintable(path + QStringLiteral(": ") + reader.errorString()));
    }
}

/// @p text laid out in one line in @p font.
std::unique_ptr<QTextLayout> laidOut(const QString& text, const QFont& font)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

/// Where @p text in @p font is drawn as boxes, no font in sight having a glyph for it.
QStringList boxesIn(const QString& text, const QFont& font)
{
    QStringList boxes;
    for (const QGlyphRun& run : laidOut(text, font)->glyphRuns()) {
        const QString family = run.rawFont().familyName();
        if (run.glyphIndexes().contains(0))
            boxes << QStringLiteral("drawn as boxes: %1 (%2)").arg(text, family);
    }
    return boxes;
}

/// A letter of the language's own script; Latin and Greek are the program's names and codes,
/// which the desktop's family draws.
bool ownScriptLetter(QChar c)
{
    return c.isLetter() && c.script() != QChar::Script_Latin && c.script() != QChar::Script_Greek &&
           c.script() != QChar::Script_Common && c.script() != QChar::Script_Inherited;
}

/// The first letter of @p text's own script that @p font draws in another family than @p family,
/// which is there for them (a letter @p family lacks, left to DejaVu's); none when all are.
QStringList letterNotIn(const QString& text, const QFont& font, const QString& family)
{
    const auto layout = laidOut(text, font);
    for (int i = 0; i < text.size(); ++i) {
        if (!ownScriptLetter(text[i]))
            continue;
        for (const QGlyphRun& run : layout->glyphRuns(i, 1)) {
            if (run.rawFont().familyName() != family)
                return {QStringLiteral("U+%1 drawn in %2, not in %3: %4")
                            .arg(text[i].unicode(), 4, 16, QLatin1Char('0'))
                            .arg(run.rawFont().familyName(), family, text)};
        }
    }
    return {};
}

} // namespace

void TestLanguages::everyCharacterHasAGlyph()
{
    const QByteArray packages = qgetenv("BRENVIK_PACKAGED_FONTS");
    if (packages.isEmpty())
        QSKIP("run by packaged_fonts.sh, which leaves the package's fonts alone in sight");
    // The package's fonts, and the generic names Qt gives them: DejaVu, and the script fonts
    // with the rest of their package (fonts-noto-ui-core: "Noto Sans Thai UI" ...).
    QStringList families = QFontDatabase::families();
    for (const char* generic : {"Sans Serif", "Serif", "Monospace"})
        families.removeAll(QString::fromLatin1(generic));
    static const QRegularExpression packaged(QStringLiteral("^(DejaVu .*|Noto .* UI)$"));
    QVERIFY2(!families.isEmpty() && families.filter(packaged) == families,
             qPrintable(families.join(QStringLiteral(", "))));

    QMap<QString, QStringList> texts;
    readTranslations(QStringLiteral(BRENVIK_TRANSLATIONS), texts);
    if (QTest::currentTestFailed())
        return;
    for (const QString& language : toolkit::AvailableLanguages()) {
        QVERIFY2(language == toolkit::NativeLanguage || language == toolkit::PseudoLanguage ||
                     texts.value(language).size() > 100,
                 qPrintable(language));
    }

    // Each language's texts in the font its windows show it in, and in the worksheet PDF's.
    const QFont desktop = QApplication::font();
    const auto desktopAgain =
        qScopeGuard([] { toolkit::UseScriptFont(*qApp, toolkit::NativeLanguage); });
    QStringList faults;
    for (auto language = texts.cbegin(); language != texts.cend(); ++language) {
        const QStringList script = toolkit::ScriptFontFamilies(language.key());
        const QFont page =
            toolkit::ScriptFont(QFont(QStringLiteral("DejaVu Sans")), language.key());
        QFont pageHeading = page;
        pageHeading.setBold(true);
        for (const QString& family : script) {
            if (!families.contains(family))
                faults << QStringLiteral("%1: %2 is not in sight: its package is not in "
                                         "debian/control's Depends")
                              .arg(language.key(), family);
        }
        toolkit::UseScriptFont(*qApp, language.key());
        const QFont windows = QApplication::font();
        for (const QString& text : language.value()) {
            for (const QFont& font : {windows, page, pageHeading})
                faults << boxesIn(text, font);
            if (!script.isEmpty()) {
                faults << letterNotIn(text, windows, script.constFirst())
                       << letterNotIn(text, page, script.constFirst());
            }
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    toolkit::UseScriptFont(*qApp, toolkit::NativeLanguage);
    QCOMPARE(QApplication::font(), desktop);
}

BRENVIK_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
