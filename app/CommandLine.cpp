// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

const QString ProgramName = QStringLiteral("brenvik");

// Options the application object takes from the command line itself (QGuiApplication,
// QApplication and the X11 platform), with whether a value follows. Qt accepts them with one or
// two dashes, and only with their value as the next argument.
struct QtOption
{
    std::string_view name;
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

const QtOption* qtOption(const QString& argument)
{
    QStringView name(argument);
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
        if (i == 0) {
            ours << arguments[i];
            continue;
        }
        if (arguments[i] == QLatin1String("--")) {
            ours << arguments.mid(i); // everything after "--" is positional
            break;
        }
        if (const QtOption* option = qtOption(arguments[i])) {
            if (option->takesValue)
                ++i;
            continue;
        }
        ours << arguments[i];
    }
    return ours;
}

struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the program's version and exit.")};
    QCommandLineOption whiteboard{
        QStringLiteral("whiteboard"),
        QStringLiteral("For boards that send only a left button: a left press held still on a "
                       "strip or a circuit turns into the right-button drag.")};
    QCommandLineOption worksheet{
        QStringLiteral("worksheet"),
        QStringLiteral("Open the pupil's worksheet beside the laboratory: predictions, what the "
                       "lamp showed, conclusions; kept between starts, saved as PDF, printed.")};
    QCommandLineOption zoom{QStringLiteral("zoom"),
                            QStringLiteral("Show the window N times its size (1 to 4, fractions "
                                           "such as 1.5 allowed), or as large as fits the screen."),
                            QStringLiteral("N|fit")};

    QList<QCommandLineOption> all() const { return {help, version, whiteboard, worksheet, zoom}; }
};

QString usageText(const Options& options)
{
    QString text = QStringLiteral("Usage: %1 [options]\n"
                                  "Ηλεκτρική αγωγιμότητα: the school experiment on electrical "
                                  "conductivity.\n\nOptions:\n")
                       .arg(ProgramName);
    QStringList left;
    for (const QCommandLineOption& option : options.all()) {
        QStringList names;
        for (const QString& name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString entry = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            entry += QStringLiteral(" <%1>").arg(option.valueName());
        left << entry;
    }
    qsizetype width = 0;
    for (const QString& entry : left)
        width = std::max(width, entry.size());
    const QList<QCommandLineOption> all = options.all();
    for (qsizetype i = 0; i < all.size(); ++i) {
        // Descriptions wrapped to fit an 80-column terminal, continued under themselves.
        const qsizetype indent = 2 + width + 2;
        QString line = QStringLiteral("  %1  ").arg(left[i], -int(width));
        for (const QString& word : all[i].description().split(QLatin1Char(' '))) {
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
    text += QStringLiteral("\nQt's own options (-platform, -display, -style ...) are passed on to "
                           "Qt.\n");
    return text;
}

/// "1", "1.5", "4": plain decimals from 1 to 4, read the same in every locale.
std::optional<double> zoomFactor(const QString& value)
{
    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{1,6})?$"));
    if (!decimal.match(value).hasMatch())
        return std::nullopt;
    const double factor = value.toDouble();
    if (factor < StartOptions::MinimumZoom || factor > StartOptions::MaximumZoom)
        return std::nullopt;
    return factor;
}

/// The error stays one line whatever the argument held: control characters become '?'.
QString oneLine(QString text)
{
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char('?');
    }
    return text;
}

CommandLine failure(const QString& error, const Options& options)
{
    return {CommandLine::Action::Fail,
            {},
            QStringLiteral("%1: %2\n").arg(ProgramName, oneLine(error)) + usageText(options)};
}

} // namespace

QString ProgramVersionText()
{
    return QStringLiteral("%1 %2\n").arg(ProgramName, QStringLiteral(BRENVIK_VERSION));
}

CommandLine ParseCommandLine(const QStringList& arguments)
{
    const Options options;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions(options.all());

    QStringList ours = withoutQtOptions(arguments);
    if (ours.isEmpty())
        ours << ProgramName;
    if (!parser.parse(ours))
        return failure(parser.errorText(), options);
    if (parser.isSet(options.help))
        return {CommandLine::Action::ShowHelp, {}, usageText(options)};
    if (parser.isSet(options.version))
        return {CommandLine::Action::ShowVersion, {}, ProgramVersionText()};
    if (!parser.positionalArguments().isEmpty())
        return failure(QStringLiteral("Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()),
                       options);

    StartOptions start;
    start.whiteboard = parser.isSet(options.whiteboard);
    start.worksheet = parser.isSet(options.worksheet);
    if (parser.isSet(options.zoom)) {
        const QString value = parser.value(options.zoom);
        if (value == QLatin1String("fit")) {
            start.zoom = StartOptions::Zoom::Fit;
        } else if (const auto factor = zoomFactor(value)) {
            start.zoomFactor = *factor;
        } else {
            return failure(QStringLiteral("Bad value '%1' for --zoom: a number from 1 to 4, "
                                          "or fit.")
                               .arg(value),
                           options);
        }
    }
    return {CommandLine::Action::Run, start, {}};
}
