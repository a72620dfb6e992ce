// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace toolkit {

/// @brief A button glyph or menu picture by name, with its bottom-left colour left out, as the
/// class library draws them. Throws PictureNotFound for a name the resources do not hold.
QPixmap GlyphPixmap(const QString& name);
QIcon GlyphIcon(const QString& name);

} // namespace toolkit
