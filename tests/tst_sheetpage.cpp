// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's sheet as a file: a name that Windows and Linux both accept whatever the pupil
// typed, and an answer of any length on the pages of the PDF, the table whole on the first.

#include "PortableFileName.h"
#include "SheetPage.h"
#include "SheetWords.h"
#include "testmain.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDate Day(2024, 3, 5);
const QString DayText = QStringLiteral("05-03-2024");

/// Every row predicted, observed and concluded, every other one against its prediction (so with
/// the note under it, the tallest a row gets).
TSheetState filledSheet(const QList<TSheetMaterial>& list, const QString& name,
                        const QString& learned)
{
    const QList<QString> keys = KeysOf(list);
    TSheetState sheet(keys);
    sheet.Name = name;
    sheet.ClassName = QStringLiteral("Ε2");
    sheet.Learned = learned;
    for (int i = 0; i < keys.size(); ++i) {
        sheet.Predict(i, TLampGuess::Lights);
        sheet.Observe(i, i % 2 == 0);
        sheet.Conclude(i, i % 2 == 0 ? TMaterialClass::Conductor : TMaterialClass::Insulator);
    }
    return sheet;
}

/// Poppler's readers are Linux programs: the Windows build, run under Wine, cannot start them.
bool pdfReadersPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}
constexpr char NoPdfReaders[] = "poppler's pdftotext and pdfinfo run on Linux only";

QString output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// The text of @p page, or of the whole PDF when @p page is 0.
QString pdfText(const QString& path, int page = 0)
{
    QStringList arguments;
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    return output(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
}

int pdfPages(const QString& path)
{
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(output(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

/// The words of the PDF that reach into the page's margins of 18 mm (the writer's), each with
/// its page: none, when every line was put on a page with room for it.
QStringList wordsInMargins(const QString& path)
{
    const double margin = 18 / 25.4 * 72;
    const double slack = 0.5; // poppler's boxes are rounded
    const QString html =
        output(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const QString number = QStringLiteral("\"([\\d.]+)\"");
    const QRegularExpression item(
        QStringLiteral("<page width=%1 height=%1>|<word xMin=%1 yMin=%1 xMax=%1 yMax=%1>([^<]*)<")
            .arg(number));
    QStringList outside;
    int page = 0;
    double width = 0;
    double height = 0;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.hasCaptured(1)) {
            ++page;
            width = match.captured(1).toDouble();
            height = match.captured(2).toDouble();
        } else if (match.captured(3).toDouble() < margin - slack ||
                   match.captured(4).toDouble() < margin - slack ||
                   match.captured(5).toDouble() > width - margin + slack ||
                   match.captured(6).toDouble() > height - margin + slack) {
            outside << QStringLiteral("%1 on page %2").arg(match.captured(7)).arg(page);
        }
    }
    return outside;
}

/// The numbers of the "λέξηN" words of @p text, in the order they are read.
QList<int> numberedWords(const QString& text)
{
    QList<int> numbers;
    const QRegularExpression word(QStringLiteral("λέξη(\\d+)"));
    for (auto it = word.globalMatch(text); it.hasNext();)
        numbers << it.next().captured(1).toInt();
    return numbers;
}

/// Whether a file of that name can be made in @p folder and is then listed under it, unchanged.
bool madeAsNamed(const QString& folder, const QString& name)
{
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write("x", 1) != 1)
        return false;
    file.close();
    return QDir(folder).entryList(QDir::Files | QDir::Hidden).contains(name);
}

} // namespace

class TestSheetPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!pdfReadersPresent() && QSysInfo::kernelType() != QLatin1String("winnt"))
            QFAIL("pdftotext (poppler-utils) is missing: run scripts/setup.sh --tests");
        QVERIFY(!SheetMaterials().isEmpty());
    }

    void portableFileName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<QString>("expected");
        const QString fallback = QStringLiteral("χωρίς όνομα");

        for (const QChar c : QStringLiteral("<>:\"/\\|?*"))
            QTest::addRow("forbidden %c", c.toLatin1())
                << QStringLiteral("Ελένη%1Παππά").arg(c) << fallback << 255
                << QStringLiteral("Ελένη-Παππά");
        QTest::newRow("all forbidden")
            << QStringLiteral("<>:\"/\\|?*") << fallback << 255 << QStringLiteral("---------");
        for (const char16_t c : {u'\0', u'\x01', u'\t', u'\n', u'\x1f', u'\x7f', u'\x85'})
            QTest::addRow("control U+%04X", unsigned(c))
                << QStringLiteral("α") + QChar(c) + QStringLiteral("β") << fallback << 255
                << QStringLiteral("α-β");
        QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) + QStringLiteral("α") << fallback
                                        << 255 << QStringLiteral("-α");

        for (const char* device :
             {"CON", "con", "Prn", "AUX", "nul", "COM1", "com9", "LPT1", "lPt9", "CONIN$"})
            QTest::addRow("device %s", device) << QString::fromLatin1(device) << fallback << 255
                                               << QString::fromLatin1(device) + u'_';
        QTest::newRow("device COM²")
            << QStringLiteral("COM²") << fallback << 255 << QStringLiteral("COM²_");
        QTest::newRow("device before a dot")
            << QStringLiteral("CON.txt") << fallback << 255 << QStringLiteral("CON_.txt");
        QTest::newRow("device before dots")
            << QStringLiteral("nul.tar.gz") << fallback << 255 << QStringLiteral("nul_.tar.gz");
        QTest::newRow("device, spaces, dot")
            << QStringLiteral("com1 .pdf") << fallback << 255 << QStringLiteral("com1_ .pdf");
        QTest::newRow("device, trailing dots")
            << QStringLiteral("Aux. .") << fallback << 255 << QStringLiteral("Aux_");
        QTest::newRow("device's colon")
            << QStringLiteral("LPT1:") << fallback << 255 << QStringLiteral("LPT1-");
        for (const char* name : {"CONSOLE", "COM10", "XCON", "LPT", "NULL.txt", "a.CON"})
            QTest::addRow("not a device: %s", name)
                << QString::fromLatin1(name) << fallback << 255 << QString::fromLatin1(name);

        QTest::newRow("trailing dot")
            << QStringLiteral("Ελένη.") << fallback << 255 << QStringLiteral("Ελένη");
        QTest::newRow("trailing dots and spaces")
            << QStringLiteral("Ελένη . .  ") << fallback << 255 << QStringLiteral("Ελένη");
        QTest::newRow("leading dot and space kept")
            << QStringLiteral(" .Ελένη") << fallback << 255 << QStringLiteral(" .Ελένη");

        for (const QString& greek :
             {QStringLiteral("Ελένη Παππά"), QStringLiteral("Ϊάσονας Ζαφειρίου-Ψαρρά ΰ"),
              QStringLiteral("Φύλλο εργασίας - Ελένη Παππά - 05-03-2024 (2).pdf"),
              QStringLiteral("Αγωγοί & μονωτές; 100% [Ε2] 😀")})
            QTest::addRow("unchanged: %s", qPrintable(greek)) << greek << fallback << 255 << greek;

        QTest::newRow("empty") << QString() << fallback << 255 << fallback;
        QTest::newRow("dots only") << QStringLiteral("..") << fallback << 255 << fallback;
        QTest::newRow("spaces and dots") << QStringLiteral(" . ") << fallback << 255 << fallback;
        QTest::newRow("fallback made portable")
            << QString() << QStringLiteral("a:b.") << 255 << QStringLiteral("a-b");
        QTest::newRow("nothing at all") << QString() << QString() << 255 << QStringLiteral("_");

        // Greek letters are two bytes each in UTF-8; a character is never cut in two.
        QTest::newRow("cut at the bytes")
            << QString(200, QChar(u'λ')) << fallback << 255 << QString(127, QChar(u'λ'));
        QTest::newRow("cut before a pair")
            << QStringLiteral("αβ😀") << fallback << 7 << QStringLiteral("αβ");
        QTest::newRow("cut, then trailing space")
            << QStringLiteral("αβ γ") << fallback << 6 << QStringLiteral("αβ");
    }

    void portableFileName()
    {
        QFETCH(QString, text);
        QFETCH(QString, fallback);
        QFETCH(int, maxBytes);
        QFETCH(QString, expected);
        const QString name = PortableFileName(text, fallback, maxBytes);
        QCOMPARE(name, expected);
        QVERIFY(name.toUtf8().size() <= maxBytes);
        QCOMPARE(PortableFileName(name, fallback, maxBytes), name);
        // And the system this runs on (Linux, or Windows under Wine) keeps it as it is.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY2(madeAsNamed(folder.path(), name), qPrintable(name));
    }

    void pdfNamedPortably_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every forbidden character") << QStringLiteral("Ελένη <>:\"/\\|?*\x01 Παππά")
                                                   << QStringLiteral("Ελένη ---------- Παππά");
        QTest::newRow("a device's name") << QStringLiteral("CON") << QStringLiteral("CON_");
        QTest::newRow("trailing dots") << QStringLiteral("Ελένη. . .") << QStringLiteral("Ελένη");
        QTest::newRow("dots only") << QStringLiteral("..") << QStringLiteral("χωρίς όνομα");
        QTest::newRow("no name") << QString() << QStringLiteral("χωρίς όνομα");
        // 400 bytes of UTF-8 alone, more than Linux takes in a name.
        QTest::newRow("a long name") << QString(200, QChar(u'λ')) << QString(60, QChar(u'λ'));
    }

    void pdfNamedPortably()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QList<TSheetMaterial> list = SheetMaterials();
        const QString file = QStringLiteral("Φύλλο εργασίας - %1 - %2.pdf").arg(expected, DayText);

        const TPdfResult result = WriteSheetPdf(
            folder.path(), filledSheet(list, name, QStringLiteral("Λίγα.")), list, Day);
        QVERIFY2(result.Error.isEmpty(), qPrintable(result.Error));
        QCOMPARE(result.Path, QDir(folder.path()).filePath(file));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{file});
        QVERIFY(QFile(result.Path).size() > 0);

        // A second sheet of the same pupil and day is numbered, not written over the first.
        const TPdfResult second = WriteSheetPdf(
            folder.path(), filledSheet(list, name, QStringLiteral("Λίγα.")), list, Day);
        QCOMPARE(
            second.Path,
            QDir(folder.path())
                .filePath(
                    QStringLiteral("Φύλλο εργασίας - %1 - %2 (2).pdf").arg(expected, DayText)));
    }

    void unwritableFileNamed()
    {
        // Even root cannot make a file in /proc, which is there: the folder is not at fault.
        if (QSysInfo::kernelType() != QLatin1String("linux"))
            QSKIP("a folder that is there and takes no file: Linux's /proc");
        const QList<TSheetMaterial> list = SheetMaterials();
        const TPdfResult result = WriteSheetPdf(
            QStringLiteral("/proc"),
            filledSheet(list, QStringLiteral("Ελένη"), QStringLiteral("Λίγα.")), list, Day);
        QVERIFY(result.Path.isEmpty());
        const QString file = QStringLiteral("/proc/Φύλλο εργασίας - Ελένη - %1.pdf").arg(DayText);
        QVERIFY2(result.Error.startsWith(
                     QStringLiteral("Δεν ήταν δυνατό να γραφτεί το PDF «%1»: ").arg(file)),
                 qPrintable(result.Error));
        // The system's reason follows the file's name.
        const QString reason = result.Error.section(QStringLiteral("»: "), 1);
        QVERIFY2(reason.size() > QStringLiteral(". Το φύλλο έμεινε όπως ήταν.").size(),
                 qPrintable(result.Error));

        // A folder that cannot be made is still the folder's fault.
        const TPdfResult folder =
            WriteSheetPdf(QStringLiteral("/proc/brenvik-sheets"),
                          filledSheet(list, QStringLiteral("Ελένη"), {}), list, Day);
        QVERIFY(folder.Error.startsWith(QStringLiteral(
            "Δεν ήταν δυνατό να γραφτεί το PDF στον φάκελο «/proc/brenvik-sheets»")));
    }

    void answerFlowsOnto_data()
    {
        QTest::addColumn<QString>("learned");
        QTest::addColumn<int>("pages");

        const auto words = [](int from, int to) {
            QStringList list;
            for (int n = from; n <= to; ++n)
                list << QStringLiteral("λέξη%1").arg(n);
            return list;
        };
        QTest::newRow("short") << QStringLiteral("Τα μέταλλα είναι αγωγοί: λέξη1 λέξη2.") << 1;
        // More blank lines after it than the first page has room for: no page of nothing.
        QTest::newRow("blank lines after a short one")
            << words(1, 3).join(u' ') + QStringLiteral("\n \n").repeated(20) << 1;
        QTest::newRow("empty") << QString() << 1;
        // The first page has room for some 17 lines of the answer, one that goes on for 53.
        // One paragraph wrapped over the page's end: about 45 lines.
        QTest::newRow("a paragraph onto a second page") << words(1, 400).join(u' ') << 2;
        // Lines typed one under another, more than two pages hold.
        QTest::newRow("lines onto a third page") << words(1, 100).join(u'\n') << 3;
        // A paragraph, a blank line and a paragraph over the page's end.
        QTest::newRow("paragraphs onto a second page")
            << words(1, 100).join(u' ') + QStringLiteral("\n\n") + words(101, 400).join(u' ') << 2;
    }

    void answerFlowsOnto()
    {
        QFETCH(QString, learned);
        QFETCH(int, pages);
        if (!pdfReadersPresent())
            QSKIP(NoPdfReaders);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QList<TSheetMaterial> list = SheetMaterials();
        const TSheetState sheet = filledSheet(list, QStringLiteral("Ελένη Παππά"), learned);
        const TPdfResult result = WriteSheetPdf(folder.path(), sheet, list, Day);
        QVERIFY2(result.Error.isEmpty(), qPrintable(result.Error));

        QCOMPARE(pdfPages(result.Path), pages);
        // The table, whole, on the first page: every material with its row.
        const QString first = pdfText(result.Path, 1);
        for (const TSheetMaterial& material : list)
            QVERIFY2(first.simplified().contains(material.Name.simplified()),
                     qPrintable(material.Name));
        const int halves = int(list.size() / 2);
        QCOMPARE(first.count(sheetwords::Conclusion(TMaterialClass::Conductor)),
                 list.size() - halves);
        QCOMPARE(first.count(sheetwords::Conclusion(TMaterialClass::Insulator)), halves);
        QCOMPARE(first.count(sheetwords::Unconfirmed()), halves);

        // Every word of the answer once, in order; the last on the last page.
        const QList<int> expected = numberedWords(learned);
        QCOMPARE(numberedWords(pdfText(result.Path)), expected);
        if (!expected.isEmpty()) {
            const QString last = QStringLiteral("λέξη%1").arg(expected.back());
            const QString onLast = pdfText(result.Path, pages);
            QVERIFY2(onLast.contains(QRegularExpression(last + QStringLiteral("\\b"))),
                     qPrintable(onLast.right(200)));
        }
        QCOMPARE(wordsInMargins(result.Path), QStringList());
        // A page that goes on says whose sheet it is and what it goes on with.
        for (int page = 2; page <= pages; ++page) {
            const QString text = pdfText(result.Path, page);
            QVERIFY2(text.contains(QStringLiteral("Ελένη Παππά")), qPrintable(text.left(200)));
            QVERIFY(text.contains(sheetwords::LearnedLabel()));
            QVERIFY(!text.contains(sheetwords::Conclusion(TMaterialClass::Conductor)));
        }
    }
};

BRENVIK_TEST_MAIN(TestSheetPage)
#include "tst_sheetpage.moc"
