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

inline QString Say(const char* text)
{
    return toolkit::Tr("SheetWords", text);
}

inline QString Prediction(TLampGuess guess)
{
    switch (guess) {
    case TLampGuess::Lights:
        return Say(QT_TRANSLATE_NOOP("SheetWords", "Θα ανάψει"));
    case TLampGuess::Dark:
        return Say(QT_TRANSLATE_NOOP("SheetWords", "Δεν θα ανάψει"));
    case TLampGuess::None:
        break;
    }
    return Dash;
}

inline QString Observation(TLampGuess seen)
{
    switch (seen) {
    case TLampGuess::Lights:
        return Say(QT_TRANSLATE_NOOP("SheetWords", "Η λάμπα άναψε"));
    case TLampGuess::Dark:
        return Say(QT_TRANSLATE_NOOP("SheetWords", "Η λάμπα δεν άναψε"));
    case TLampGuess::None:
        break;
    }
    return Dash;
}

inline QString Conclusion(TMaterialClass conclusion)
{
    switch (conclusion) {
    case TMaterialClass::Conductor:
        return Say(QT_TRANSLATE_NOOP("SheetWords", "Αγωγός"));
    case TMaterialClass::Insulator:
        return Say(QT_TRANSLATE_NOOP("SheetWords", "Μονωτής"));
    case TMaterialClass::None:
        break;
    }
    return Dash;
}

inline QString Unconfirmed()
{
    return Say(QT_TRANSLATE_NOOP("SheetWords", "Η πρόβλεψη δεν επιβεβαιώθηκε"));
}
inline QString Title()
{
    return Say(QT_TRANSLATE_NOOP("SheetWords", "Φύλλο εργασίας"));
}
inline QString NameLabel()
{
    return Say(QT_TRANSLATE_NOOP("SheetWords", "Όνομα"));
}
inline QString ClassLabel()
{
    //: The pupil's class at school, such as "E2".
    return Say(QT_TRANSLATE_NOOP("SheetWords", "Τάξη"));
}
inline QString DateLabel()
{
    return Say(QT_TRANSLATE_NOOP("SheetWords", "Ημερομηνία"));
}
inline QString MaterialHeader()
{
    return Say(QT_TRANSLATE_NOOP("SheetWords", "Υλικό"));
}
inline QString PredictionHeader()
{
    return Say(QT_TRANSLATE_NOOP("SheetWords", "Η πρόβλεψή μου"));
}
inline QString ObservationHeader()
{
    return Say(QT_TRANSLATE_NOOP("SheetWords", "Τι παρατήρησα"));
}
inline QString ConclusionHeader()
{
    //: A column heading, followed in each row by "Conductor" or "Insulator".
    return Say(QT_TRANSLATE_NOOP("SheetWords", "Το υλικό είναι"));
}
inline QString LearnedLabel()
{
    return Say(QT_TRANSLATE_NOOP("SheetWords", "Τι έμαθα;"));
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
