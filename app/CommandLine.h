// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// @brief How the laboratory is to be shown, as asked for on the command line.
struct StartOptions
{
    enum class Zoom
    {
        Factor, ///< the window at `zoomFactor` times its size
        Fit     ///< the largest factor at which the window fits the screen
    };

    bool whiteboard = false; ///< a still left hold turns into the right-button drag
    bool worksheet = false;  ///< the pupil's worksheet opens beside the laboratory
    bool voice = false;      ///< the program's voice starts on
    Zoom zoom = Zoom::Factor;
    double zoomFactor = 1.0;                 ///< 1 to 4; meaningful when `zoom` is `Zoom::Factor`
    QString language = QStringLiteral("el"); ///< the code of the language the program speaks

    static constexpr double MinimumZoom = 1.0;
    static constexpr double MaximumZoom = 4.0;

    bool operator==(const StartOptions&) const = default;
};

/// @brief What the command line asks for: run, print a text and leave, or refuse.
struct CommandLine
{
    enum class Action
    {
        Run,         ///< start the program with `options`
        ShowHelp,    ///< print `text` on standard output, exit 0
        ShowVersion, ///< print `text` on standard output, exit 0
        Fail         ///< print `text` (a one-line error, then the usage unless the
                     ///< language asked for is unknown) on stderr, exit 2
    };

    Action action = Action::Run;
    StartOptions options;
    QString text;
};

/// @brief Reads the program's arguments, the program's own name first, as main() gets them.
///
/// The language is `--lang`'s, else the first of @p preferredLanguages (the desktop's, most
/// wanted first) that the program has, else Greek; help and refusals are given in it.
/// Pure: touches no global state and needs no application object, so that a bad option is
/// refused before any display is opened. Qt's own start options (-platform, -display, -style ...)
/// are let through for the application object to take.
CommandLine ParseCommandLine(const QStringList& arguments,
                             const QStringList& preferredLanguages = {});

/// The name and version the program answers --version with.
QString ProgramVersionText();

/// @brief Where the teacher's guide is once the program is installed: the package's
/// documentation, or the guide folder beside the Windows program.
QString TeacherGuidePath();
