// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the language suites share: the program made to speak a language as it does at its start,
// the texts they read, and the test builds' made-up language, which wraps every translated text
// in the markers "[~" and "~]": a text read with letters outside them is one the translations did
// not reach.

#include "Language.h"
#include "Services.h"

#include <QApplication>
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
