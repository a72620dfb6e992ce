// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QFont;
class QGuiApplication;

namespace toolkit {

/// @brief The font families, first choice first, in which @p language's texts ("fa", "ar_EG",
/// "qt_fa" read as "fa" by its caller) read best: a font made for the language's script where
/// DejaVu's letters are hard for a child to read. Empty where the desktop's font serves, and on
/// Windows, whose own fonts serve every language the program has.
QStringList ScriptFontFamilies(const QString& language);

/// @brief @p desktop with @p language's families before its own, so that the script font draws
/// the language's letters and the desktop's family the rest (Latin names, codes); @p desktop as
/// it is for a language that has none.
QFont ScriptFont(const QFont& desktop, const QString& language);

/// @brief Sets @p application's font to ScriptFont() of the desktop's own font, or back to the
/// desktop's own font for a language that has none. The desktop's font is the one the
/// application had at the first call. Every widget takes the change up once the event loop
/// delivers it.
void UseScriptFont(QGuiApplication& application, const QString& language);

} // namespace toolkit
