// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each argument list asks for, and how a bad one is refused (one line of
// error, then the usage), before anything else happens; and the language all that is said in.

#include "CommandLine.h"

#include <QTest>

// Feeds argument lists to ParseCommandLine and checks the CommandLine it returns: the action to
// take, the text to print and the start options. The tests come in pairs, a _data slot that fills
// a table of rows and a slot of the same name that runs once per row and fetches the columns by
// name. The test puts "brenvik" in front as the program name, so rows hold just what a user types.
// Where wording or language matters, the desktop's languages are passed in as a list, which keeps
// the machine's own locale out of the result. The two declarations here let the action and the
// options travel through those tables.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(StartOptions)

namespace {

// The zoom mode stays at its default, so a row built with this also expects that "--zoom 2"
// changes the factor and not the mode.
StartOptions zoomed(double factor, bool whiteboard = false)
{
    StartOptions options;
    options.zoomFactor = factor;
    options.whiteboard = whiteboard;
    return options;
}

// The factor stays at its default, and startOptions() compares it even for a fitted window.
StartOptions fitted(bool whiteboard = false)
{
    StartOptions options;
    options.zoom = StartOptions::Zoom::Fit;
    options.whiteboard = whiteboard;
    return options;
}

// Takes a copy, so it can wrap any of the builders above: withWorksheet(fitted(true)) has all
// three settings changed, withWorksheet({}) the worksheet alone.
StartOptions withWorksheet(StartOptions options)
{
    options.worksheet = true;
    return options;
}

} // namespace

// Qt Test finds the tests by their slot names: a new test needs its slot here, and its table the
// same name with _data added.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void startOptions_data();
    void startOptions();
    void refused_data();
    void refused();
    void helpAndVersion_data();
    void helpAndVersion();
    void language_data();
    void language();
    void saidInTheLanguage_data();
    void saidInTheLanguage();
};

namespace {

/// The desktop of the English rows: their texts are the command line's English.
const QStringList English{QStringLiteral("en")};

} // namespace

void TestCommandLine::startOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<StartOptions>("expected");

    QTest::newRow("nothing") << QStringList{} << StartOptions{};
    QTest::newRow("whiteboard") << QStringList{"--whiteboard"} << zoomed(1.0, true);
    QTest::newRow("zoom 2") << QStringList{"--zoom", "2"} << zoomed(2.0);
    QTest::newRow("zoom=1.5") << QStringList{"--zoom=1.5"} << zoomed(1.5);
    // Both ends of the range are accepted; the refused rows 0.5 and 4.01 lie just outside them.
    QTest::newRow("zoom 1, the lower end") << QStringList{"--zoom", "1"} << zoomed(1.0);
    QTest::newRow("zoom 4.0, the upper end") << QStringList{"--zoom", "4.0"} << zoomed(4.0);
    QTest::newRow("zoom fit with whiteboard, as the desktop action starts it")
        << QStringList{"--whiteboard", "--zoom", "fit"} << fitted(true);
    QTest::newRow("worksheet") << QStringList{"--worksheet"} << withWorksheet({});
    QTest::newRow("worksheet at the whiteboard, both desktop actions at once")
        << QStringList{"--whiteboard", "--zoom", "fit", "--worksheet"}
        << withWorksheet(fitted(true));
    // The expected factor is the default one, so the 3 of the overridden option must not survive
    // next to the fit mode.
    QTest::newRow("the last zoom counts") << QStringList{"--zoom", "3", "--zoom=fit"} << fitted();
    // The values xcb, Fusion and :3 must be skipped with their options, or they would be refused
    // as unexpected arguments as lesson.txt is. The option -reverse takes no value, so it must not
    // swallow the --zoom that follows it.
    QTest::newRow("Qt's own options are left to Qt")
        << QStringList{"-platform", "xcb", "--style",  "Fusion", "-reverse",
                       "--zoom",    "2",   "-display", ":3"}
        << zoomed(2.0);
}

void TestCommandLine::startOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(StartOptions, expected);
    // No desktop language is given here, so the language chosen is left unchecked; language()
    // covers that.
    const CommandLine result = ParseCommandLine(QStringList{"brenvik"} + arguments);
    QCOMPARE(result.action, CommandLine::Action::Run);
    QVERIFY(result.text.isEmpty());
    QCOMPARE(result.options.whiteboard, expected.whiteboard);
    QCOMPARE(result.options.worksheet, expected.worksheet);
    QCOMPARE(result.options.zoom, expected.zoom);
    // QCOMPARE compares doubles with a small relative tolerance, so a parsed 1.5 need not match to
    // the last bit.
    QCOMPARE(result.options.zoomFactor, expected.zoomFactor);
}

void TestCommandLine::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // the first line, after "brenvik: "

    // An unknown option is named without its dashes, a known one such as --zoom with them.
    QTest::newRow("unknown long option")
        << QStringList{"--fullscreen"} << "Unknown option 'fullscreen'.";
    QTest::newRow("unknown short option") << QStringList{"-x"} << "Unknown option 'x'.";
    QTest::newRow("a file name") << QStringList{"lesson.txt"}
                                 << "Unexpected argument 'lesson.txt'.";
    QTest::newRow("zoom without value") << QStringList{"--zoom"} << "Missing value after '--zoom'.";
    QTest::newRow("zoom below 1") << QStringList{"--zoom", "0.5"}
                                  << "Bad value '0.5' for --zoom: a number from 1 to 4, or fit.";
    QTest::newRow("zoom above 4") << QStringList{"--zoom=4.01"}
                                  << "Bad value '4.01' for --zoom: a number from 1 to 4, or fit.";
    // The decimal sign is a point whatever the user's language writes.
    QTest::newRow("zoom with a decimal comma")
        << QStringList{"--zoom", "1,5"}
        << "Bad value '1,5' for --zoom: a number from 1 to 4, or fit.";
    // 2e0 equals 2 and lies within the range, so a range check alone would accept it: the way the
    // number is written counts too.
    QTest::newRow("zoom as an exponent") << QStringList{"--zoom", "2e0"}
                                         << "Bad value '2e0' for --zoom: a number from 1 to 4, "
                                            "or fit.";
    // Comparisons with nan are false, so a test for "below 1 or above 4" would let it through.
    QTest::newRow("zoom nan") << QStringList{"--zoom", "nan"}
                              << "Bad value 'nan' for --zoom: a number from 1 to 4, or fit.";
    // The character is a digit two in Unicode, which a general digit test accepts; --zoom takes
    // ASCII digits.
    QTest::newRow("zoom with Arabic-Indic digits")
        << QStringList{"--zoom", QString::fromUtf8("\u0662")}
        << QString::fromUtf8("Bad value '\u0662' for --zoom: a number from 1 to 4, or fit.");
    // An empty value after the equals sign is a bad value, not a missing one as when --zoom ends
    // the line.
    QTest::newRow("zoom empty") << QStringList{"--zoom="}
                                << "Bad value '' for --zoom: a number from 1 to 4, or fit.";
    // The newline is shown as a question mark. Left as it is, it would split the error and push
    // the usage off the second line, where refused() looks for it.
    QTest::newRow("a newline in the option stays on one line")
        << QStringList{"--a\nb"} << "Unknown option 'a?b'.";
    QTest::newRow("a whiteboard value")
        << QStringList{"--whiteboard=yes"} << "Unexpected value after '--whiteboard'.";
    QTest::newRow("a worksheet value")
        << QStringList{"--worksheet=name.json"} << "Unexpected value after '--worksheet'.";
}

void TestCommandLine::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const CommandLine result = ParseCommandLine(QStringList{"brenvik"} + arguments, English);
    QCOMPARE(result.action, CommandLine::Action::Fail);
    const QStringList lines = result.text.split(QLatin1Char('\n'));
    // value() gives an empty string for a line that is not there, so a text too short fails the
    // comparison instead of stopping the run.
    QCOMPARE(lines.value(0), "brenvik: " + error);
    QCOMPARE(lines.value(1), QStringLiteral("Usage: brenvik [options]"));
    QVERIFY(result.text.contains(QStringLiteral("--zoom <N|fit>")));
}

void TestCommandLine::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QStringList>("mustContain");

    const QStringList help{
        "Usage: brenvik [options]", "-h, --help",   "-v, --version", "--whiteboard", "--worksheet",
        "--zoom <N|fit>",           "--lang <CODE>"};
    // The version macro is a string literal, joined to its neighbours when compiled.
    const QStringList version{"brenvik " BRENVIK_VERSION "\n"};
    QTest::newRow("--help") << QStringList{"--help"} << CommandLine::Action::ShowHelp << help;
    QTest::newRow("-h") << QStringList{"-h"} << CommandLine::Action::ShowHelp << help;
    // The 9 alone would be refused as above 4, so the request for help has to be honoured despite
    // an error earlier in the list.
    QTest::newRow("help wins over a bad zoom")
        << QStringList{"--zoom", "9", "--help"} << CommandLine::Action::ShowHelp << help;
    QTest::newRow("--version") << QStringList{"--version"} << CommandLine::Action::ShowVersion
                               << version;
    QTest::newRow("-v") << QStringList{"-v"} << CommandLine::Action::ShowVersion << version;
}

void TestCommandLine::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QStringList, mustContain);
    const CommandLine result = ParseCommandLine(QStringList{"brenvik"} + arguments, English);
    QCOMPARE(result.action, action);
    for (const QString& part : mustContain)
        QVERIFY2(result.text.contains(part), qPrintable(part + " missing from:\n" + result.text));
}

void TestCommandLine::language_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");

    // Greek is the fallback: for an empty list, for the C locale and for languages the program
    // lacks.
    QTest::newRow("no desktop language") << QStringList{} << QStringList{} << "el";
    QTest::newRow("the C locale") << QStringList{"C"} << QStringList{} << "el";
    QTest::newRow("Greek") << QStringList{"el-GR"} << QStringList{} << "el";
    QTest::newRow("one the program lacks") << QStringList{"de-DE", "de"} << QStringList{} << "el";
    // The desktop's list is in order of preference: de-DE is passed over, sq-AL matches as sq, and
    // en-US is not reached.
    QTest::newRow("the first it has")
        << QStringList{"de-DE", "sq-AL", "en-US"} << QStringList{} << "sq";
    QTest::newRow("a POSIX name") << QStringList{"uk_UA.UTF-8"} << QStringList{} << "uk";
    QTest::newRow("Arabic of a country") << QStringList{"ar-SY"} << QStringList{} << "ar";
    // prs is a code of its own, so cutting off the region is not enough; it has to be mapped to
    // fa.
    QTest::newRow("Dari, read in Farsi") << QStringList{"prs_AF.UTF-8"} << QStringList{} << "fa";
    QTest::newRow("Farsi of Afghanistan") << QStringList{"fa-AF"} << QStringList{} << "fa";
    QTest::newRow("--lang over the desktop")
        << QStringList{"sq"} << QStringList{"--lang", "ar"} << "ar";
    // Greek is also the fallback, so the desktop is English here: were the option ignored, the
    // result would be en.
    QTest::newRow("--lang el on an English desktop")
        << QStringList{"en"} << QStringList{"--lang=el"} << "el";
}

void TestCommandLine::language()
{
    QFETCH(QStringList, desktop);
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    const CommandLine result = ParseCommandLine(QStringList{"brenvik"} + arguments, desktop);
    QCOMPARE(result.action, CommandLine::Action::Run);
    QCOMPARE(result.options.language, language);
}

void TestCommandLine::saidInTheLanguage_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole"); // the whole text, or a part of it

    // Greek when the desktop asks for nothing the program has: what was English is Greek too.
    QTest::newRow("a refusal, in Greek")
        << QStringList{"de"} << QStringList{"--bogus"}
        << "brenvik: Άγνωστη επιλογή «bogus».\nΧρήση: brenvik [επιλογές]\n"
        << false;
    QTest::newRow("the help, in Greek")
        << QStringList{} << QStringList{"--help"} << "Χρήση: brenvik [επιλογές]\n"
        << false;
    QTest::newRow("a bad zoom, in Ukrainian")
        << QStringList{"uk"} << QStringList{"--zoom", "9"} << "«9»" << false;
    // The language must be settled before the help is written; the placeholder after --lang is
    // translated, the option's name is not.
    QTest::newRow("help asked for in Albanian")
        << QStringList{"el"} << QStringList{"--lang", "sq", "--help"} << "--lang <KODI>" << false;
    // An unknown language: one line, in the desktop's language, naming those there are.
    QTest::newRow("an unknown language")
        << QStringList{"en"} << QStringList{"--lang", "xx", "--whiteboard"}
        << "brenvik: Unknown language 'xx'. Available: ar, el, en, fa, ka, sq, uk.\n"
        << true;
    // The desktop may name a region, as el-GR does, but --lang takes the bare code. With no
    // desktop language the refusal is in Greek, and since the whole text is compared, no usage may
    // follow it.
    QTest::newRow("a language's region is not a code")
        << QStringList{} << QStringList{"--lang=en-US"}
        << "brenvik: Άγνωστη γλώσσα «en-US». Διαθέσιμες: ar, el, en, fa, ka, sq, uk.\n"
        << true;
}

void TestCommandLine::saidInTheLanguage()
{
    QFETCH(QStringList, desktop);
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    QFETCH(bool, whole);
    const CommandLine result = ParseCommandLine(QStringList{"brenvik"} + arguments, desktop);
    // An exact match also proves that nothing else is printed; a partial one leaves the rest of a
    // long text free to change.
    if (whole)
        QCOMPARE(result.text, text);
    else
        QVERIFY2(result.text.contains(text), qPrintable(result.text));
    // Whatever the language, the syntax a user types stays as it is.
    if (result.action == CommandLine::Action::ShowHelp)
        QVERIFY(result.text.contains(QStringLiteral("--zoom <N|fit>")));
}

// This main() creates no application object, so the parser is tested without one.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
