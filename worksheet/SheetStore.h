// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SheetState.h"

#include <QString>

/// @brief The desktop's state folder for the program: $XDG_STATE_HOME/brenvik, or
/// ~/.local/state/brenvik when that is not set (Qt 6.4 has no name for it).
QString StateFolder();

/// @brief Where the worksheet lives between starts: one file, always written whole.
class TSheetStore
{
public:
    /// The sheet read at start, and a line for the pupil when the old one could not be read.
    struct TLoaded
    {
        TSheetState State;
        QString Notice;
    };

    explicit TSheetStore(QString path);

    QString Path() const { return m_path; }
    /// The saved sheet; a blank one when there is none. A file that cannot be read is renamed
    /// aside, never trusted and never lost.
    TLoaded Load(const QList<QString>& materials) const;
    /// Writes @p state atomically; false when the folder or file cannot be written.
    bool Save(const TSheetState& state) const;

private:
    QString setAside() const;

    QString m_path;
};
