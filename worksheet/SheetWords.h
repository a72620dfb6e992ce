// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet's words, shared by the window and the page it prints, in the program's language.

#include "Language.h"
#include "SheetState.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace sheetwords {

inline const QString Dash = QStringLiteral("—");

inline QString Prediction(TLampGuess guess)
{
    switch (guess) {
    case TLampGuess::Lights:
        return toolkit::Tr("SheetWords", "Θα ανάψει");
    case TLampGuess::Dark:
        return toolkit::Tr("SheetWords", "Δεν θα ανάψει");
    case TLampGuess::None:
        break;
    }
    return Dash;
}

inline QString Observation(TLampGuess seen)
{
    switch (seen) {
    case TLampGuess::Lights:
        return toolkit::Tr("SheetWords", "Η λάμπα άναψε");
    case TLampGuess::Dark:
        return toolkit::Tr("SheetWords", "Η λάμπα δεν άναψε");
    case TLampGuess::None:
        break;
    }
    return Dash;
}

inline QString Conclusion(TMaterialClass conclusion)
{
    switch (conclusion) {
    case TMaterialClass::Conductor:
        return toolkit::Tr("SheetWords", "Αγωγός");
    case TMaterialClass::Insulator:
        return toolkit::Tr("SheetWords", "Μονωτής");
    case TMaterialClass::None:
        break;
    }
    return Dash;
}

inline QString Unconfirmed()
{
    return toolkit::Tr("SheetWords", "Η πρόβλεψη δεν επιβεβαιώθηκε");
}
inline QString Title()
{
    return toolkit::Tr("SheetWords", "Φύλλο εργασίας");
}
inline QString NameLabel()
{
    return toolkit::Tr("SheetWords", "Όνομα");
}
inline QString ClassLabel()
{
    //: The pupil's class at school, such as "E2".
    return toolkit::Tr("SheetWords", "Τάξη");
}
inline QString DateLabel()
{
    return toolkit::Tr("SheetWords", "Ημερομηνία");
}
inline QString MaterialHeader()
{
    return toolkit::Tr("SheetWords", "Υλικό");
}
inline QString PredictionHeader()
{
    return toolkit::Tr("SheetWords", "Η πρόβλεψή μου");
}
inline QString ObservationHeader()
{
    return toolkit::Tr("SheetWords", "Τι παρατήρησα");
}
inline QString ConclusionHeader()
{
    //: A column heading, followed in each row by "Conductor" or "Insulator".
    return toolkit::Tr("SheetWords", "Το υλικό είναι");
}
inline QString LearnedLabel()
{
    return toolkit::Tr("SheetWords", "Τι έμαθα;");
}

/// "16 Δεκεμβρίου 2026", as a pupil writes the date in the program's language.
inline QString LongDate(const QDate& date)
{
    const QString language = toolkit::CurrentDictionary().Language();
    const QLocale locale = language == toolkit::NativeLanguage
                               ? QLocale(QLocale::Greek, QLocale::Greece)
                               : QLocale(language);
    return locale.toString(date, QStringLiteral("d MMMM yyyy"));
}

} // namespace sheetwords
