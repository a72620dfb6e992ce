// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own words in the program's language: what Qt draws for the program (the sheet's fields'
// menus, the boxes' buttons, the print dialog with its page setup and the file dialog it opens)
// comes from the program's own translation of those words. In the test builds' made-up language
// every word of theirs reads inside the markers, so a word read without them is one the
// translation lacks; in Greek the fields' menus and the box's button read in Greek.
#include "Language.h"
#include "Printing.h"
#include "Services.h"
#include "TSheetCompanion.h"
#include "TSheetWindow.h"
#include "languagesupport.h"
#include "testmain.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <QTimer>
#include <QTreeView>
#include <QXmlStreamReader>
#include <memory>

using namespace testsupport;

namespace {

/// What a walk through Qt's windows read, and what it could not do on the way.
struct Reading
{
    QList<Read> texts;
    QStringList problems;
};

QString nameOf(const QObject* object)
{
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(object->metaObject()->className()),
                                       object->objectName());
}

/// A menu's items: the words before the tab, and the shortcut after it with its one-letter keys
/// left out (a key's letter is the key's, a modifier's name is a word: "Ctrl+C" reads "Ctrl").
QList<Read> menuTexts(const QMenu* menu, const QString& where)
{
    QList<Read> texts;
    texts << Read{where + QStringLiteral(" title"), menu->title()};
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString item = where + QStringLiteral(" item ") + action->text();
        texts << Read{item, action->text().section(QLatin1Char('\t'), 0, 0)};
        QStringList keys = action->text().section(QLatin1Char('\t'), 1).split(QLatin1Char('+'));
        keys.removeIf([](const QString& key) { return key.size() <= 1; });
        texts << Read{item + QStringLiteral(" shortcut"), keys.join(QLatin1Char('+'))};
    }
    return texts;
}

/// Right-clicks @p widget and reads the context menu that opens, then closes it. A field's menu
/// pops up and returns at once; a spin box's or a scroll bar's runs its own loop, where the
/// timer reads it.
void readContextMenu(QWidget* widget, const QString& where, Reading& reading, QPoint at = {})
{
    bool read = false;
    const auto readOpenMenu = [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (read || !menu)
            return;
        read = true;
        reading.texts += menuTexts(menu, where);
        menu->close();
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, readOpenMenu);
    poll.start(10);
    if (at.isNull())
        at = widget->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &click);
    readOpenMenu();
    if (!read)
        reading.problems << where + QStringLiteral(": no context menu opened");
}

/// Combo boxes whose items are the machine's, not Qt's words: the folders above the file
/// dialog's, and the printers (but the PDF printer, chosen, is Qt's).
bool itemsAreFolders(const QComboBox* combo)
{
    return combo->objectName() == QLatin1String("lookInCombo");
}

bool itemsArePrinters(const QComboBox* combo)
{
    return combo->objectName() == QLatin1String("printers");
}

/// Every text @p window shows as it is now, its widgets hidden at the moment left out.
QList<Read> shownTexts(QWidget* window)
{
    QList<Read> texts{{nameOf(window) + QStringLiteral(" caption"), window->windowTitle()}};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window) || qobject_cast<QMenu*>(widget))
            continue;
        const QString name = nameOf(widget);
        texts << OwnTexts(widget, name);
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << Read{name + QStringLiteral(" title"), group->title()};
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
            texts << Read{name + QStringLiteral(" special value"), spin->specialValueText()};
        if (auto* spin = qobject_cast<QSpinBox*>(widget))
            texts << Read{name + QStringLiteral(" unit"), spin->prefix() + spin->suffix()};
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget))
            texts << Read{name + QStringLiteral(" unit"), spin->prefix() + spin->suffix()};
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << Read{name + QStringLiteral(" tab %1").arg(i), tabs->tabText(i)};
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (itemsArePrinters(combo)) {
                texts << Read{name + QStringLiteral(" choice"), combo->currentText()};
            } else if (!itemsAreFolders(combo)) {
                for (int i = 0; i < combo->count(); ++i)
                    texts << Read{name + QStringLiteral(" item %1").arg(i), combo->itemText(i)};
            }
        }
        if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model()) {
            for (int i = 0; i < header->count(); ++i) {
                if (!header->isSectionHidden(i))
                    texts << Read{name + QStringLiteral(" column %1").arg(i),
                                  header->model()->headerData(i, header->orientation()).toString()};
            }
        }
    }
    return texts;
}

/// The texts of @p window and the context menus of its fields and spin boxes, as it is now.
void readShown(QWidget* window, Reading& reading)
{
    reading.texts += shownTexts(window);
    for (QWidget* field : window->findChildren<QWidget*>()) {
        const bool menuOfItsOwn = qobject_cast<QAbstractSpinBox*>(field) ||
                                  (qobject_cast<QLineEdit*>(field) &&
                                   !qobject_cast<QAbstractSpinBox*>(field->parentWidget()) &&
                                   !qobject_cast<QComboBox*>(field->parentWidget()));
        if (menuOfItsOwn && field->isVisibleTo(window) && field->isEnabled())
            readContextMenu(field, nameOf(window) + QStringLiteral(" > ") + nameOf(field), reading);
    }
}

/// What @p window shows, with each page of its tabs shown in turn.
void readWindow(QWidget* window, Reading& reading)
{
    readShown(window, reading);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            readShown(window, reading);
        }
    }
}

template <typename T>
T* childNamed(QWidget* window, const char* name, Reading& reading)
{
    auto* child = window->findChild<T*>(QLatin1String(name));
    if (!child)
        reading.problems << nameOf(window) + QStringLiteral(" has no ") + QLatin1String(name);
    return child;
}

/// Fails naming every problem of @p reading and every text it read outside the markers.
void expectAllMarked(const Reading& reading)
{
    QVERIFY2(reading.problems.isEmpty(), qPrintable(reading.problems.join(QLatin1Char('\n'))));
    QVERIFY(!reading.texts.isEmpty());
    QStringList missed;
    for (const Read& read : reading.texts) {
        if (HasLetters(Unmarked(read.text)))
            missed << QStringLiteral("%1: \"%2\"").arg(read.where, read.text);
    }
    missed.removeDuplicates();
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("read without the translations:\n") +
                                          missed.join(QLatin1Char('\n'))));
}

/// The pupil's sheet, on a laboratory of its own, shown as the program shows it.
struct SheetOnBench
{
    SheetOnBench() : companion(new TSheetCompanion(*lab.form)), sheet(companion->Sheet())
    {
        companion->Start();
    }

    Lab lab;
    TSheetCompanion* companion;
    TSheetWindow* sheet;
};

/// Each of the sheet's fields a pupil may right-click: the name, the class, an observation
/// (read-only), "Τι έμαθα;" and its scroll bar.
QList<std::pair<QString, QWidget*>> sheetFields(TSheetWindow* sheet)
{
    return {
        {QStringLiteral("name"), sheet->NameEdit},
        {QStringLiteral("class"), sheet->ClassEdit},
        {QStringLiteral("observation"), sheet->Row(0).Observation},
        {QStringLiteral("what I learned"), sheet->LearnedEdit->viewport()},
        {QStringLiteral("what I learned's scroll bar"), sheet->LearnedEdit->verticalScrollBar()}};
}

/// Opens the print dialog through the print module, as the program prints, runs @p whileOpen on
/// it, and expects it cancelled.
void printAndCancel(const std::function<void(QWidget*)>& whileOpen)
{
    QLibrary module(QStringLiteral(BRENVIK_PRINT_MODULE));
    using PrintPageFunction = int (*)(QWidget*, const toolkit::TPagePainter*);
    const auto print = reinterpret_cast<PrintPageFunction>(module.resolve("brenvik_print_page"));
    QVERIFY2(print, qPrintable(module.errorString()));
    whenPopupOpens([whileOpen](QWidget* dialog) {
        whileOpen(dialog);
        dialog->close();
    });
    const toolkit::TPagePainter paint = [](QPainter&, QPagedPaintDevice&) {};
    QCOMPARE(print(nullptr, &paint), 0);
}

/// Runs @p read on the window of class @p kind that opens when @p open is clicked, then closes
/// that window.
void readOpened(QAbstractButton* open, const char* kind, Reading& reading,
                const std::function<void(QWidget*)>& read)
{
    whenPopupOpens([kind, &reading, read](QWidget* window) {
        if (window->inherits(kind))
            read(window);
        else
            reading.problems
                << QStringLiteral("%1 opened, not a %2").arg(nameOf(window), QLatin1String(kind));
        window->close();
    });
    open->click();
}

/// The file dialog that "..." opens, in @p folder: its texts in the detail view, where a folder's
/// kind and the columns' names are shown, the places beside it, and the list's context menu.
void readFileDialog(QWidget* dialog, const QString& folder, Reading& reading)
{
    if (auto* detail = childNamed<QAbstractButton>(dialog, "detailModeButton", reading))
        detail->click();
    auto* tree = childNamed<QTreeView>(dialog, "treeView", reading);
    auto* places = childNamed<QAbstractItemView>(dialog, "sidebar", reading);
    if (!tree || !places)
        return;
    // The folder's listing comes from a thread of the model's.
    const auto folderRow = [tree] {
        QAbstractItemModel* model = tree->model();
        for (int row = 0; row < model->rowCount(tree->rootIndex()); ++row) {
            const QModelIndex name = model->index(row, 0, tree->rootIndex());
            if (name.data().toString() == QLatin1String("inside"))
                return name;
        }
        return QModelIndex();
    };
    if (!QTest::qWaitFor([&] { return folderRow().isValid(); }, 5000)) {
        reading.problems << QStringLiteral("the file dialog does not list ") + folder;
        return;
    }
    readWindow(dialog, reading);
    reading.texts << Read{QStringLiteral("a folder's kind"),
                          folderRow().siblingAtColumn(2).data().toString()};
    // The first place is the whole computer; the others are folders, named as they are.
    reading.texts << Read{QStringLiteral("the first place"),
                          places->model()->index(0, 0).data().toString()};
    readContextMenu(tree->viewport(), QStringLiteral("the file list"), reading);
    // Its menu is a place's: on the first.
    readContextMenu(places->viewport(), QStringLiteral("the places"), reading,
                    places->visualRect(places->model()->index(0, 0)).center());
}

/// The print dialog's parts the cases use, found by their names in Qt's own forms; the
/// options' button is the one that shows and hides them, the print button the dialog's OK.
struct PrintDialogParts
{
    PrintDialogParts(QWidget* dialog, Reading& reading)
        : printers(childNamed<QComboBox>(dialog, "printers", reading)),
          fileName(childNamed<QLineEdit>(dialog, "filename", reading)),
          properties(childNamed<QAbstractButton>(dialog, "properties", reading)),
          browse(childNamed<QAbstractButton>(dialog, "fileBrowser", reading))
    {
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
            print = buttons->button(QDialogButtonBox::Ok);
            for (QAbstractButton* button : buttons->buttons()) {
                if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole)
                    options = button;
            }
        }
        if (!print || !options)
            reading.problems << QStringLiteral(
                "the print dialog lacks its print or options button");
    }

    bool Complete() const
    {
        return printers && fileName && properties && browse && print && options;
    }

    /// The PDF printer is the last, after the machine's printers.
    void ChoosePdf() const { printers->setCurrentIndex(printers->count() - 1); }

    QComboBox* printers;
    QLineEdit* fileName;
    QAbstractButton* properties;
    QAbstractButton* browse;
    QAbstractButton* print = nullptr;
    QAbstractButton* options = nullptr;
};

/// The print dialog the print module opens, its options shown, the PDF printer chosen; its
/// printer's properties and the file dialog of its "...", each read while open.
void readPrintDialog(QWidget* dialog, const QString& folder, Reading& reading)
{
    reading.texts += shownTexts(dialog);
    const PrintDialogParts parts(dialog, reading);
    if (!parts.Complete())
        return;
    parts.options->click();
    parts.ChoosePdf();
    readWindow(dialog, reading);
    readOpened(parts.properties, "QPrintPropertiesDialog", reading,
               [&reading](QWidget* window) { readWindow(window, reading); });
    parts.fileName->setText(QDir(folder).filePath(QStringLiteral("sheet.pdf")));
    readOpened(parts.browse, "QFileDialog", reading,
               [&reading, folder](QWidget* window) { readFileDialog(window, folder, reading); });
}

/// The texts of the box that @p show opens, and its buttons.
Reading boxTexts(const std::function<void()>& show)
{
    Reading reading;
    whenPopupOpens([&reading](QWidget* box) {
        reading.texts += shownTexts(box);
        if (box->findChildren<QAbstractButton*>().isEmpty())
            reading.problems << QStringLiteral("the box has no button");
        box->close();
    });
    show();
    return reading;
}

/// The translation of @p source of @p context in the .ts file @p path.
QString translationIn(const QString& path, QStringView context, QStringView source)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    QString inContext;
    QString ofSource;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("name"))
            inContext = reader.readElementText();
        else if (reader.name() == QLatin1String("source"))
            ofSource = reader.readElementText();
        else if (reader.name() == QLatin1String("translation") && inContext == context &&
                 ofSource == source)
            return reader.readElementText();
    }
    return {};
}

/// The words of the items of the menu a right click on @p field opens.
QStringList menuItems(QWidget* field)
{
    Reading reading;
    readContextMenu(field, QString(), reading);
    QStringList items;
    for (const Read& read : reading.texts) {
        if (!read.where.endsWith(QLatin1String("shortcut")) && !read.text.isEmpty())
            items << read.text;
    }
    return items;
}

bool hasGreekLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Greek; });
}

} // namespace

class TestQtTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void sheetFieldsMenusAreTranslated();
    void boxButtonsAreTranslated_data();
    void boxButtonsAreTranslated();
    void printDialogIsTranslated();
    void printDialogWarnsInTheLanguage();
    void greekFieldsMenusReadInGreek();
    void everyLanguageHasItsCopyItem_data();
    void everyLanguageHasItsCopyItem();
    void greekBoxSaysOkInGreek();

private:
    std::unique_ptr<PrivateFolders> m_folders;
};

void TestQtTexts::initTestCase()
{
    // The sheets, the file dialog's own folder among its places and the folders it remembers,
    // in a folder of the suite's.
    m_folders = std::make_unique<PrivateFolders>();
    QVERIFY(toolkit::HasLanguage(toolkit::PseudoLanguage));
}

void TestQtTexts::cleanup()
{
    Speak(toolkit::NativeLanguage);
    // A sheet left by a case would wait in the chooser of the next.
    QVERIFY(QDir(m_folders->stateFolder()).removeRecursively());
}

void TestQtTexts::sheetFieldsMenusAreTranslated()
{
    Speak(toolkit::PseudoLanguage);
    SheetOnBench bench;
    // Enough lines for the scroll bar to show.
    bench.sheet->LearnedEdit->setPlainText(QStringLiteral("[~...~]\n").repeated(40));
    QVERIFY(QTest::qWaitForWindowExposed(bench.sheet));
    Reading reading;
    for (const auto& [name, field] : sheetFields(bench.sheet))
        readContextMenu(field, name, reading);
    expectAllMarked(reading);
}

void TestQtTexts::boxButtonsAreTranslated_data()
{
    QTest::addColumn<QString>("box");
    for (const char* box : {"message", "error", "question"})
        QTest::newRow(box) << QString::fromLatin1(box);
}

void TestQtTexts::boxButtonsAreTranslated()
{
    QFETCH(QString, box);
    Speak(toolkit::PseudoLanguage);
    const QString text = QStringLiteral("[~...~]");
    const Reading reading = boxTexts([&box, &text] {
        if (box == QLatin1String("message"))
            toolkit::Services::MessageBox().ShowMessage(text);
        else if (box == QLatin1String("error"))
            toolkit::Services::ErrorBox().ShowError(text);
        else
            toolkit::Services::QuestionBox().Ask(text);
    });
    expectAllMarked(reading);
}

void TestQtTexts::printDialogIsTranslated()
{
    if (QSysInfo::kernelType() == QLatin1String("winnt"))
        QSKIP("the print dialog is Windows' own there, in Windows' language");
    Speak(toolkit::PseudoLanguage);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("inside")));
    Reading reading;
    printAndCancel(
        [&reading, &folder](QWidget* dialog) { readPrintDialog(dialog, folder.path(), reading); });
    if (!QTest::currentTestFailed())
        expectAllMarked(reading);
}

// The print dialog's own warnings are Qt's words too: a folder given for the PDF is one.
void TestQtTexts::printDialogWarnsInTheLanguage()
{
    if (QSysInfo::kernelType() == QLatin1String("winnt"))
        QSKIP("the print dialog is Windows' own there, in Windows' language");
    Speak(toolkit::PseudoLanguage);
    QTemporaryDir folder;
    Reading reading;
    printAndCancel([&reading, &folder](QWidget* dialog) {
        const PrintDialogParts parts(dialog, reading);
        if (!parts.Complete())
            return;
        parts.ChoosePdf();
        parts.fileName->setText(folder.path());
        // The warning is a box over the dialog, which stays open once the box is closed.
        readOpened(parts.print, "QMessageBox", reading,
                   [&reading](QWidget* box) { reading.texts += shownTexts(box); });
    });
    // The folder's path is the machine's, not words.
    for (Read& read : reading.texts)
        read.text.remove(folder.path());
    if (!QTest::currentTestFailed())
        expectAllMarked(reading);
}

void TestQtTexts::greekFieldsMenusReadInGreek()
{
    Speak(toolkit::NativeLanguage);
    SheetOnBench bench;
    QVERIFY(QTest::qWaitForWindowExposed(bench.sheet));
    for (const auto& [name, field] : sheetFields(bench.sheet)) {
        const QStringList items = menuItems(field);
        QVERIFY2(!items.isEmpty(), qPrintable(name));
        for (const QString& item : items)
            QVERIFY2(hasGreekLetters(item), qPrintable(name + QStringLiteral(": ") + item));
    }
}

// Each language's own file is built in and installed with the language: the name field's
// "Copy" reads as the file has it.
void TestQtTexts::everyLanguageHasItsCopyItem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("copy");
    const QDir folder(QStringLiteral(BRENVIK_TRANSLATIONS "/qt"));
    for (const QString& name : folder.entryList({QStringLiteral("qt_*.ts")})) {
        const QString language = QFileInfo(name).completeBaseName().mid(3);
        QTest::newRow(qPrintable(language))
            << language << translationIn(folder.filePath(name), u"QLineEdit", u"&Copy");
    }
}

void TestQtTexts::everyLanguageHasItsCopyItem()
{
    QFETCH(QString, language);
    QFETCH(QString, copy);
    QVERIFY(!copy.isEmpty());
    Speak(language);
    QCOMPARE(toolkit::CurrentDictionary().Language(), language);
    SheetOnBench bench;
    const QStringList items = menuItems(bench.sheet->NameEdit);
    QVERIFY2(items.contains(copy), qPrintable(items.join(QStringLiteral(", "))));
}

void TestQtTexts::greekBoxSaysOkInGreek()
{
    Speak(toolkit::NativeLanguage);
    const Reading reading =
        boxTexts([] { toolkit::Services::MessageBox().ShowMessage(QStringLiteral("…")); });
    QVERIFY2(reading.problems.isEmpty(), qPrintable(reading.problems.join('\n')));
    QStringList buttons;
    for (const Read& read : reading.texts) {
        if (read.where.startsWith(QLatin1String("QPushButton")) &&
            read.where.endsWith(QLatin1String(" text")))
            buttons << read.text;
    }
    QCOMPARE(buttons, QStringList{QStringLiteral("Εντάξει")});
}

BRENVIK_TEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
