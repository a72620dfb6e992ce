// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SheetState.h"

#include <QString>

#include <functional>
#include <optional>

/// @brief The program's folder for what it keeps between starts: on Linux
/// $XDG_STATE_HOME/brenvik, or ~/.local/state/brenvik when that is not set (Qt 6.4 has no name
/// for it); on Windows the user's local application data folder, `Brenvik` in it.
QString StateFolder();

/// Renames a file; false when it could not.
using TRenameFile = std::function<bool(const QString& from, const QString& to)>;
bool RenameSheetFile(const QString& from, const QString& to);

/// @brief A sheet read from its file, or why it could not be.
struct TLoadedSheet
{
    std::optional<TSheetState> State; ///< none when the file could not be read
    /// For the pupil, when it could not: what was wrong and where the file was put aside.
    QString Notice;
};

/// Reads the sheet kept in @p path, whose rows follow @p materials. A file that cannot be read is
/// renamed aside through @p rename, never trusted and never lost; where the renaming fails the
/// file stays as it is, and the caller must not write over it.
TLoadedSheet LoadSheetFile(const QString& path, const QList<QString>& materials,
                           const TRenameFile& rename);

/// Writes @p bytes to @p path atomically, making the folder if needed; says what went wrong, or
/// nothing.
QString WriteSheetFile(const QString& path, const QByteArray& bytes);
