// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the language suites share: the program made to speak a language as it does at its start,
// the texts they read, and the test builds' made-up language, which wraps every translated text
// in the markers "[~" and "~]": a text read with letters outside them is one the translations did
// not reach.

#include "Language.h"
#include "Services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QString>

#include <algorithm>

namespace testsupport {

/// Makes @p language the program's, as the program does at its start, and names the program in it
/// for the boxes' captions.
inline void Speak(const QString& language)
{
    toolkit::UseLanguage(language);
    toolkit::InstallLanguage(*qApp);
    toolkit::Services::SetApplicationTitle(toolkit::Tr("BrenvikForm", "Ηλεκτρική αγωγιμότητα"));
}

/// A text read, and where it was read.
struct Read
{
    QString where;
    QString text;
    bool operator==(const Read&) const = default;
};

/// What any widget shows or gives a screen reader of itself: its hint, accessible name and
/// description, and a label's or button's text or a field's placeholder; each read named
/// @p name and what it is.
inline QList<Read> OwnTexts(const QWidget* widget, const QString& name)
{
    QList<Read> texts{
        {name + QStringLiteral(" hint"), widget->toolTip()},
        {name + QStringLiteral(" accessible name"), widget->accessibleName()},
        {name + QStringLiteral(" accessible description"), widget->accessibleDescription()}};
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        texts << Read{name + QStringLiteral(" text"), label->text()};
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        texts << Read{name + QStringLiteral(" text"), button->text()};
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        texts << Read{name + QStringLiteral(" placeholder"), edit->placeholderText()};
    return texts;
}

/// What is left of @p text once the made-up language's spans (which nest, a text within a text)
/// are taken out.
inline QString Unmarked(const QString& text)
{
    QString rest;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QStringView two = QStringView(text).mid(i, 2);
        if (two == QLatin1String("[~")) {
            ++depth;
            ++i;
        } else if (two == QLatin1String("~]") && depth > 0) {
            --depth;
            ++i;
        } else if (depth == 0) {
            rest += text[i];
        }
    }
    return rest;
}

inline bool HasLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace testsupport
