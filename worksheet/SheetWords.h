// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet's words, shared by the window and the page it prints.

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
        return QStringLiteral("Θα ανάψει");
    case TLampGuess::Dark:
        return QStringLiteral("Δεν θα ανάψει");
    case TLampGuess::None:
        break;
    }
    return Dash;
}

inline QString Observation(TLampGuess seen)
{
    switch (seen) {
    case TLampGuess::Lights:
        return QStringLiteral("Η λάμπα άναψε");
    case TLampGuess::Dark:
        return QStringLiteral("Η λάμπα δεν άναψε");
    case TLampGuess::None:
        break;
    }
    return Dash;
}

inline QString Conclusion(TMaterialClass conclusion)
{
    switch (conclusion) {
    case TMaterialClass::Conductor:
        return QStringLiteral("Αγωγός");
    case TMaterialClass::Insulator:
        return QStringLiteral("Μονωτής");
    case TMaterialClass::None:
        break;
    }
    return Dash;
}

inline const QString Unconfirmed = QStringLiteral("Η πρόβλεψη δεν επιβεβαιώθηκε");
inline const QString Title = QStringLiteral("Φύλλο εργασίας");
inline const QString NameLabel = QStringLiteral("Όνομα");
inline const QString ClassLabel = QStringLiteral("Τάξη");
inline const QString DateLabel = QStringLiteral("Ημερομηνία");
inline const QString MaterialHeader = QStringLiteral("Υλικό");
inline const QString PredictionHeader = QStringLiteral("Η πρόβλεψή μου");
inline const QString ObservationHeader = QStringLiteral("Τι παρατήρησα");
inline const QString ConclusionHeader = QStringLiteral("Το υλικό είναι");
inline const QString LearnedLabel = QStringLiteral("Τι έμαθα;");

/// "16 Δεκεμβρίου 2026", as a Greek pupil writes the date.
inline QString LongDate(const QDate& date)
{
    return QLocale(QLocale::Greek, QLocale::Greece).toString(date, QStringLiteral("d MMMM yyyy"));
}

} // namespace sheetwords
