// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace toolkit {

/// @brief The pictures of a Windows icon file whose entries all have a palette (1, 4 or 8 bits)
/// and a transparency mask, as true-colour pictures with alpha; nothing for any other file.
///
/// Qt's own reader turns the mask into grey levels through colour management, whose tables cost
/// a sixth of the program's start-up; the program's icon is a plain 16-colour one.
QList<QImage> DecodePaletteIcon(const QByteArray& file);

} // namespace toolkit
