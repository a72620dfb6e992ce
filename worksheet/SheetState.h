// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

/// @brief What the pupil expects a material to do, and what the lamp did.
enum class TLampGuess
{
    None,   ///< not said yet
    Lights, ///< "Θα ανάψει" / "Η λάμπα άναψε"
    Dark    ///< "Δεν θα ανάψει" / "Η λάμπα δεν άναψε"
};

/// @brief The pupil's conclusion about a material.
enum class TMaterialClass
{
    None,
    Conductor, ///< "Αγωγός"
    Insulator  ///< "Μονωτής"
};

/// @brief One material's row: the pupil predicts, the bench observes, the pupil concludes.
struct TSheetRow
{
    QString Material; ///< the materials menu command's name, e.g. "CMCopper"
    TLampGuess Prediction = TLampGuess::None;
    TLampGuess Observation = TLampGuess::None;
    TMaterialClass Conclusion = TMaterialClass::None;

    bool Observed() const { return Observation != TLampGuess::None; }
    /// Predicted, observed, and the two differ.
    bool Unconfirmed() const
    {
        return Observed() && Prediction != TLampGuess::None && Prediction != Observation;
    }
    bool operator==(const TSheetRow&) const = default;
};

/// @brief The pupil's worksheet, with its rules: predict before observing, observe once,
/// conclude only what was observed. Needs Qt Core only.
class TSheetState
{
public:
    static constexpr int Version = 1;

    /// A blank sheet with a row for each of @p materials, in that order.
    explicit TSheetState(const QList<QString>& materials = {});

    QString Name;
    QString ClassName;
    QString Learned;  ///< "Τι έμαθα;"
    QString Language; ///< the code of the language the program spoke for the sheet; may be empty
    /// Whether anything changed since the sheet was last written as a PDF.
    bool ChangedSincePdf = false;

    const QList<TSheetRow>& Rows() const { return m_rows; }
    int RowOf(const QString& material) const;

    /// A prediction is made or changed only before the material is observed.
    bool Predict(int row, TLampGuess prediction);
    /// The first observation stays; later ones change nothing.
    bool Observe(int row, bool lampLit);
    /// A conclusion is drawn only about an observed material.
    bool Conclude(int row, TMaterialClass conclusion);

    /// The sheet as a small JSON document.
    QByteArray ToJson() const;
    /// A sheet read from @p json, whose rows are given back in the order of @p materials
    /// (rows for other materials are dropped, missing ones blank). Nothing when the document is
    /// not one this version wrote or can read; @p why then says why in a few Greek words, for
    /// the pupil.
    static std::optional<TSheetState>
    FromJson(const QByteArray& json, const QList<QString>& materials, QString* why = nullptr);

    bool operator==(const TSheetState&) const = default;

private:
    bool valid(int row) const { return row >= 0 && row < m_rows.size(); }

    QList<TSheetRow> m_rows;
};
