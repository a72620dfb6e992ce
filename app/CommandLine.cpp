// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Language.h"

#include <QCommandLineOption>
#include <QDir>
#include <QFileInfo>
#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Turns the argument list into one CommandLine value that says whether to run, print a text or
// refuse; printing and exiting are left to the caller. Qt's own start options are taken out first,
// the rest goes through Qt's parser, and the language is settled before any answer is worded. Then
// the outcomes are tried in a fixed order: parse error, help, version, stray argument, bad zoom,
// and at last a normal start. One option table serves both the parser and the help text, built
// once without a chosen language and again with the words of the language found.
const QString ProgramName = QStringLiteral("brenvik");

// Options the application object takes from the command line itself (QGuiApplication,
// QApplication and the X11 platform), with whether a value follows. Qt accepts them with one or
// two dashes, and only with their value as the next argument.
struct QtOption
{
    // Without dashes, because they are stripped before the comparison.
    std::string_view name;
    // When true, the argument after the option is dropped along with it.
    bool takesValue;
};
constexpr std::array QtOptions{
    QtOption{"platform", true},        QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},   QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true}, QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true},    QtOption{"reverse", false},
    QtOption{"session", true},         QtOption{"style", true},
    QtOption{"stylesheet", true},      QtOption{"widgetcount", false},
    QtOption{"display", true},         QtOption{"name", true},
};

// Finds the table entry for an argument, or nullptr when it is not one of Qt's. The whole name
// must match, so "-style" and "--style" are found but "-style=x" is not. The pointer leads into
// the constant table and stays valid.
const QtOption* qtOption(const QString& argument)
{
    QStringView name(argument);
    // Two dashes are tested first: "--style" also starts with one dash, and removing only that
    // would leave "-style", which matches no entry.
    if (name.startsWith(QLatin1String("--")))
        name = name.mid(2);
    else if (name.startsWith(QLatin1Char('-')))
        name = name.mid(1);
    else
        return nullptr;
    for (const QtOption& option : QtOptions) {
        if (name == QLatin1String(option.name.data(), qsizetype(option.name.size())))
            return &option;
    }
    return nullptr;
}

/// The arguments without Qt's own options (and their values), which are not ours to judge.
QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // The program's own name is kept unexamined, since the parser expects it in first place.
        if (i == 0) {
            ours << arguments[i];
            continue;
        }
        // Tested before Qt's options, so that "-style" after "--" is kept. The "--" is passed on
        // too: "brenvik -- -style" ends as an unexpected argument, not as an unknown option.
        if (arguments[i] == QLatin1String("--")) {
            ours << arguments.mid(i); // everything after "--" is positional
            break;
        }
        if (const QtOption* option = qtOption(arguments[i])) {
            // "brenvik -platform offscreen --voice" becomes "brenvik --voice". If the option comes
            // last with no value, the index merely runs past the end and the loop stops.
            if (option->takesValue)
                ++i;
            continue;
        }
        ours << arguments[i];
    }
    return ours;
}

/// The command line's texts, in the language they are shown in.
QString say(const toolkit::TDictionary& words, const char* text)
{
    // QT_TRANSLATE_NOOP only marks a text for extraction; the lookup happens here, at run time.
    // The context must therefore be the one the marked texts carry.
    return words.Say("CommandLine", text);
}

struct Options
{
    // The default dictionary is enough for parsing, because option names are the same in every
    // language and the descriptions matter only in the help.
    explicit Options(const toolkit::TDictionary& words = toolkit::TDictionary())
        : help{{QStringLiteral("h"), QStringLiteral("help")},
               say(words, QT_TRANSLATE_NOOP("CommandLine",
                                            "Δείχνει αυτή τη βοήθεια και τελειώνει."))},
          version{{QStringLiteral("v"), QStringLiteral("version")},
                  say(words, QT_TRANSLATE_NOOP("CommandLine",
                                               "Δείχνει την έκδοση του προγράμματος και "
                                               "τελειώνει."))},
          whiteboard{QStringLiteral("whiteboard"),
                     say(words, QT_TRANSLATE_NOOP("CommandLine",
                                                  "Για πίνακες που στέλνουν μόνο το αριστερό "
                                                  "κουμπί: ένα αριστερό πάτημα που μένει ακίνητο "
                                                  "πάνω σε έλασμα ή κύκλωμα γίνεται σύρσιμο με "
                                                  "το δεξί κουμπί."))},
          worksheet{QStringLiteral("worksheet"),
                    say(words, QT_TRANSLATE_NOOP("CommandLine",
                                                 "Ανοίγει το φύλλο εργασίας του μαθητή δίπλα στο "
                                                 "εργαστήριο: προβλέψεις, τι έδειξε η λάμπα, "
                                                 "συμπεράσματα· φυλάγεται από τη μια εκκίνηση "
                                                 "στην άλλη, αποθηκεύεται ως PDF, τυπώνεται."))},
          voice{QStringLiteral("voice"),
                say(words, QT_TRANSLATE_NOOP("CommandLine",
                                             "Ξεκινά με τη φωνή του προγράμματος ανοιχτή: λέει "
                                             "ό,τι αγγίζει ο μαθητής και ό,τι γίνεται στον πάγκο, "
                                             "στη γλώσσα του προγράμματος. Μένει κλειστή όσο "
                                             "μιλά αναγνώστης οθόνης."))},
          zoom{QStringLiteral("zoom"),
               say(words, QT_TRANSLATE_NOOP("CommandLine",
                                            "Δείχνει το παράθυρο N φορές το μέγεθός του (1 έως "
                                            "4, και κλάσματα όπως 1.5) ή όσο μεγάλο χωράει στην "
                                            "οθόνη.")),
               QStringLiteral("N|fit")},
          lang{QStringLiteral("lang"),
               say(words,
                   QT_TRANSLATE_NOOP("CommandLine",
                                     "Δείχνει το πρόγραμμα στη γλώσσα με αυτόν τον κωδικό: %1. "
                                     "Χωρίς αυτή την επιλογή, στη γλώσσα της επιφάνειας "
                                     "εργασίας, ή στα ελληνικά."))
                   .arg(toolkit::AvailableLanguages().join(QStringLiteral(", "))),
               //: The value of --lang in the help, as in "--lang <CODE>"; capitals, no spaces.
               say(words, QT_TRANSLATE_NOOP("CommandLine", "ΚΩΔΙΚΟΣ"))}
    {
    }

    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption whiteboard;
    QCommandLineOption worksheet;
    QCommandLineOption voice;
    // The value name "N|fit" does two jobs: the help shows it, and its not being empty makes the
    // parser expect a value. The same holds for `lang`.
    QCommandLineOption zoom;
    QCommandLineOption lang;

    // Feeds both the parser and the help, in the order the help lists them. An option left out
    // here would be refused as unknown and missing from the help.
    QList<QCommandLineOption> all() const
    {
        return {help, version, whiteboard, worksheet, voice, zoom, lang};
    }
};

// Works in two passes: the first builds the left column and finds its width, the second sets the
// descriptions beside it.
QString usageText(const toolkit::TDictionary& words)
{
    const Options options(words);
    QString text =
        say(words, QT_TRANSLATE_NOOP("CommandLine", "Χρήση: %1 [επιλογές]")).arg(ProgramName) +
        QLatin1Char('\n') +
        say(words, QT_TRANSLATE_NOOP("CommandLine", "Ηλεκτρική αγωγιμότητα: το σχολικό πείραμα "
                                                    "της ηλεκτρικής αγωγιμότητας.")) +
        QStringLiteral("\n\n") + say(words, QT_TRANSLATE_NOOP("CommandLine", "Επιλογές:")) +
        QLatin1Char('\n');
    QStringList left;
    for (const QCommandLineOption& option : options.all()) {
        QStringList names;
        // Qt returns names without dashes; one letter gets one dash and longer names two, giving
        // "-h, --help".
        for (const QString& name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString entry = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            entry += QStringLiteral(" <%1>").arg(option.valueName());
        left << entry;
    }
    // With the Greek source text the widest entry is "--lang <ΚΩΔΙΚΟΣ>", 16 characters, so
    // descriptions start after 2 + 16 + 2 = 20.
    qsizetype width = 0;
    for (const QString& entry : left)
        width = std::max(width, entry.size());
    // In the same order as `left`, so one index serves both lists.
    const QList<QCommandLineOption> all = options.all();
    for (qsizetype i = 0; i < all.size(); ++i) {
        // Descriptions wrapped to fit an 80-column terminal, continued under themselves.
        const qsizetype indent = 2 + width + 2;
        // The negative width pads on the right. The line is now exactly `indent` long, so a longer
        // line is one that already holds a word.
        QString line = QStringLiteral("  %1  ").arg(left[i], -int(width));
        for (const QString& word : all[i].description().split(QLatin1Char(' '))) {
            // A line of 70 takes an 8-letter word (79 with the space) but not a 9-letter one. A
            // word too long for the column still goes on an empty line, so no blank lines are
            // produced.
            if (line.size() > indent && line.size() + 1 + word.size() > 79) {
                text += line + QLatin1Char('\n');
                line = QString(indent, QLatin1Char(' '));
            }
            if (line.size() > indent)
                line += QLatin1Char(' ');
            line += word;
        }
        text += line + QLatin1Char('\n');
    }
    text += QLatin1Char('\n') +
            say(words, QT_TRANSLATE_NOOP("CommandLine", "Οι επιλογές του ίδιου του Qt (-platform, "
                                                        "-display, -style ...) περνούν στο Qt.")) +
            QLatin1Char('\n') +
            say(words, QT_TRANSLATE_NOOP("CommandLine", "Οδηγός για τον εκπαιδευτικό: %1"))
                .arg(TeacherGuidePath()) +
            QLatin1Char('\n');
    return text;
}

/// "1", "1.5", "4": plain decimals from 1 to 4, read the same in every locale.
std::optional<double> zoomFactor(const QString& value)
{
    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{1,6})?$"));
    if (!decimal.match(value).hasMatch())
        return std::nullopt;
    const double factor = value.toDouble();
    // Both ends are allowed: "4" passes, while "0.5" and "4.1" fit the pattern but are refused
    // here.
    if (factor < StartOptions::MinimumZoom || factor > StartOptions::MaximumZoom)
        return std::nullopt;
    return factor;
}

/// The error stays one line whatever the argument held: control characters become '?'.
QString oneLine(QString text)
{
    // Works on the function's own copy, so the caller's text is unchanged.
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char('?');
    }
    return text;
}

// Only the error is flattened to one line, since the usage needs its line breaks. Both values are
// filled in by a single arg() call, so a "%2" inside the user's argument is not taken for a
// placeholder.
CommandLine failure(const QString& error, const toolkit::TDictionary& words)
{
    return {CommandLine::Action::Fail,
            {},
            QStringLiteral("%1: %2\n").arg(ProgramName, oneLine(error)) + usageText(words)};
}

/// Qt's parser says what went wrong in English; the same in the pupil's language.
QString parseError(const QCommandLineParser& parser, const toolkit::TDictionary& words)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return say(words, QT_TRANSLATE_NOOP("CommandLine", "Άγνωστη επιλογή «%1»."))
            .arg(unknown.constFirst());
    // Single-dash words are read as grouped letters, so "-xyz" alone yields three unknown names.
    if (unknown.size() > 1)
        return say(words, QT_TRANSLATE_NOOP("CommandLine", "Άγνωστες επιλογές: %1."))
            .arg(unknown.join(QStringLiteral(", ")));
    // The two value errors are known only by Qt's English wording. The dot also matches line
    // breaks, so an argument containing one is still recognised.
    static const QRegularExpression quoted(QStringLiteral("^(Missing|Unexpected) value after '(.*)'\\.$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = quoted.match(parser.errorText());
    // Any other wording is passed on as Qt gives it, so an error is never lost.
    if (!match.hasMatch())
        return parser.errorText();
    // "--zoom" at the end of the line lacks its value; "--voice=1" has one it does not take.
    return (match.captured(1) == QLatin1String("Missing")
                ? say(words, QT_TRANSLATE_NOOP("CommandLine", "Λείπει η τιμή μετά το «%1»."))
                : say(words, QT_TRANSLATE_NOOP("CommandLine", "Απρόσμενη τιμή μετά το «%1».")))
        .arg(match.captured(2));
}

} // namespace

// Only builds the path; whether the guide exists there is not checked.
QString TeacherGuidePath()
{
#ifdef Q_OS_WIN
    // Before any application object: the program's own file, wherever it was started from.
    std::wstring path(MAX_PATH, L'\0');
    // The call returns the number of characters written without the closing null, so resizing cuts
    // off the unused rest of the buffer.
    path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
    const QString program = QString::fromStdWString(path);
    return QDir::toNativeSeparators(QFileInfo(program).absolutePath() +
                                    QStringLiteral("/guide/index.html"));
#else
    return QStringLiteral(BRENVIK_GUIDE);
#endif
}

// Uses the constant name, as main() sets the application's name only after parsing. The line break
// is part of the text.
QString ProgramVersionText()
{
    return QStringLiteral("%1 %2\n").arg(ProgramName, QStringLiteral(BRENVIK_VERSION));
}

// The order of the checks decides which answer wins when several apply, so moving one changes what
// the user sees.
CommandLine ParseCommandLine(const QStringList& arguments, const QStringList& preferredLanguages)
{
    const Options options;
    QCommandLineParser parser;
    // "-hv" means -h and -v; long names need two dashes.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions(options.all());

    QStringList ours = withoutQtOptions(arguments);
    // The parser needs at least a program name, even when the list came in empty.
    if (ours.isEmpty())
        ours << ProgramName;
    // parse() only reports success, whereas process() would print and exit by itself and needs an
    // application object. The result is held until the language is known.
    const bool parsed = parser.parse(ours);

    // The language first: every answer below is given in it.
    const QStringList available = toolkit::AvailableLanguages();
    StartOptions start;
    start.language = toolkit::LanguageFor(preferredLanguages, available);
    // Also when the rest of the line is refused: the refusal is said in the language asked for.
    if (parser.isSet(options.lang) && (parsed || !parser.value(options.lang).isEmpty())) {
        // If --lang is repeated, the last one counts. A line ending in a bare --lang does not get
        // here: it has no value and is reported below as a missing value, not as an unknown
        // language.
        const QString asked = parser.value(options.lang);
        if (!toolkit::HasLanguage(asked)) {
            // The language asked for cannot be used, so the refusal falls back on the one chosen
            // from the desktop's list. It also comes before --help is looked at.
            const toolkit::TDictionary words(start.language);
            return {CommandLine::Action::Fail,
                    {},
                    QStringLiteral("%1: %2\n")
                        .arg(ProgramName,
                             oneLine(say(words, QT_TRANSLATE_NOOP("CommandLine",
                                                                  "Άγνωστη γλώσσα «%1». "
                                                                  "Διαθέσιμες: %2."))
                                         .arg(asked, available.join(QStringLiteral(", ")))))};
        }
        start.language = asked;
    }
    const toolkit::TDictionary words(start.language);

    // Before help and version: "--help --bogus" is refused.
    if (!parsed)
        return failure(parseError(parser, words), words);
    // Help wins over version, and both win over a stray argument.
    if (parser.isSet(options.help))
        return {CommandLine::Action::ShowHelp, {}, usageText(words)};
    if (parser.isSet(options.version))
        return {CommandLine::Action::ShowVersion, {}, ProgramVersionText()};
    if (!parser.positionalArguments().isEmpty())
        return failure(say(words, QT_TRANSLATE_NOOP("CommandLine", "Απρόσμενο όρισμα «%1»."))
                           .arg(parser.positionalArguments().constFirst()),
                       words);

    start.whiteboard = parser.isSet(options.whiteboard);
    start.worksheet = parser.isSet(options.worksheet);
    start.voice = parser.isSet(options.voice);
    // Without --zoom the defaults stand: a factor of 1.0.
    if (parser.isSet(options.zoom)) {
        const QString value = parser.value(options.zoom);
        if (value == QLatin1String("fit")) {
            // `zoomFactor` keeps its default and has no meaning in this mode.
            start.zoom = StartOptions::Zoom::Fit;
        } else if (const auto factor = zoomFactor(value)) {
            // "1.5" gives 1.5; `zoom` is already `Factor` by default.
            start.zoomFactor = *factor;
        } else {
            // Reached by "5", "1,5" or "FIT", since the comparison with "fit" is case-sensitive.
            return failure(say(words, QT_TRANSLATE_NOOP("CommandLine",
                                                        "Λάθος τιμή «%1» για το --zoom: ένας "
                                                        "αριθμός από 1 έως 4, ή fit."))
                               .arg(value),
                           words);
        }
    }
    return {CommandLine::Action::Run, start, {}};
}
