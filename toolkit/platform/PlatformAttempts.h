// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// @brief The window-system platforms Qt tried while the application object was being made, and
/// why the program could not show its window on any of them.
///
/// Qt names each platform it tried in a warning as it gives up on it; the explanation says, for
/// each, what was missing, read from the environment Qt read.
class PlatformAttempts
{
public:
    /// Takes note of a platform named in one of Qt's start-up messages.
    void Note(const QString& message);
    /// One line for the pupil's teacher: what was tried, and that an X display or a Wayland
    /// compositor is needed.
    QString Explanation() const;

private:
    QStringList m_tried;
    QStringList m_missing; ///< platforms whose plugin is not installed at all
};
