// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetState.h"

#include "Language.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <utility>

namespace {

// The words stored for each choice; an unknown word is a file this version cannot read.
constexpr std::array<std::pair<TLampGuess, const char*>, 3> GuessWords{
    {{TLampGuess::None, "none"}, {TLampGuess::Lights, "lights"}, {TLampGuess::Dark, "dark"}}};
// These words are in saved files: changing one makes FromJson refuse sheets that hold the old
// word.
constexpr std::array<std::pair<TMaterialClass, const char*>, 3> ClassWords{
    {{TMaterialClass::None, "none"},
     {TMaterialClass::Conductor, "conductor"},
     {TMaterialClass::Insulator, "insulator"}}};

// A value missing from the table gives an empty string, which valueOf then refuses on reading. A
// new enumerator therefore needs its word in the table as well.
template <typename Value, std::size_t N>
QString wordOf(const std::array<std::pair<Value, const char*>, N>& words, Value value)
{
    for (const auto& [known, word] : words) {
        if (known == value)
            return QString::fromLatin1(word);
    }
    return {};
}

// The match is exact, including case: "lights" is read, "Lights" is not. An absent field is not a
// string either, so it gives nothing, just like an unknown word.
template <typename Value, std::size_t N>
std::optional<Value> valueOf(const std::array<std::pair<Value, const char*>, N>& words,
                             const QJsonValue& json)
{
    if (!json.isString())
        return std::nullopt;
    for (const auto& [value, word] : words) {
        if (json.toString() == QLatin1String(word))
            return value;
    }
    return std::nullopt;
}

// The callers only mark their reasons for translation; the lookup happens here, so the context
// must stay the same as in their QT_TRANSLATE_NOOP. The empty result lets them refuse and return
// in one statement.
std::optional<TSheetState> refuse(QString* why, const char* reason)
{
    if (why)
        *why = toolkit::Tr("TSheetState", reason);
    return std::nullopt;
}

} // namespace

// Only the key is given; the other fields start as None. If a key came twice, RowOf would find
// only the first of its rows.
TSheetState::TSheetState(const QList<QString>& materials)
{
    for (const QString& material : materials)
        m_rows.append({material});
}

// Gives -1 for an unknown material. Predict, Observe and Conclude accept that index and simply
// return false.
int TSheetState::RowOf(const QString& material) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].Material == material)
            return i;
    }
    return -1;
}

// Returns true only when something changed, so repeating the same guess does not mark the PDF as
// out of date. Passing None before the observation takes a guess back.
bool TSheetState::Predict(int row, TLampGuess prediction)
{
    if (!valid(row) || m_rows[row].Observed() || m_rows[row].Prediction == prediction)
        return false;
    m_rows[row].Prediction = prediction;
    ChangedSincePdf = true;
    return true;
}

// No prediction is required first. If there was none, the row stays without one, as Predict
// refuses after this, and Unconfirmed() stays false.
bool TSheetState::Observe(int row, bool lampLit)
{
    if (!valid(row) || m_rows[row].Observed())
        return false;
    m_rows[row].Observation = lampLit ? TLampGuess::Lights : TLampGuess::Dark;
    ChangedSincePdf = true;
    return true;
}

// Unlike an observation, a conclusion may be changed later, or taken back with None.
bool TSheetState::Conclude(int row, TMaterialClass conclusion)
{
    if (!valid(row) || !m_rows[row].Observed() || m_rows[row].Conclusion == conclusion)
        return false;
    m_rows[row].Conclusion = conclusion;
    ChangedSincePdf = true;
    return true;
}

// Rows are written with their material's key, so FromJson can match them by name whatever their
// order.
QByteArray TSheetState::ToJson() const
{
    QJsonArray rows;
    for (const TSheetRow& row : m_rows) {
        rows.append(
            QJsonObject{{QStringLiteral("material"), row.Material},
                        {QStringLiteral("prediction"), wordOf(GuessWords, row.Prediction)},
                        {QStringLiteral("observation"), wordOf(GuessWords, row.Observation)},
                        {QStringLiteral("conclusion"), wordOf(ClassWords, row.Conclusion)}});
    }
    const QJsonObject sheet{{QStringLiteral("version"), Version},
                            {QStringLiteral("name"), Name},
                            {QStringLiteral("class"), ClassName},
                            {QStringLiteral("learned"), Learned},
                            {QStringLiteral("changedSincePdf"), ChangedSincePdf},
                            {QStringLiteral("language"), Language},
                            {QStringLiteral("rows"), rows}};
    return QJsonDocument(sheet).toJson(QJsonDocument::Indented);
}

// Reads into a fresh sheet and returns it only when every check has passed, so a refused file
// never gives a half-filled one. On success the reason is left untouched.
std::optional<TSheetState> TSheetState::FromJson(const QByteArray& json,
                                                 const QList<QString>& materials, QString* why)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Valid JSON whose top level is an array is refused here too.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return refuse(why,
                      QT_TRANSLATE_NOOP("TSheetState", "δεν είναι ολόκληρο ή είναι χαλασμένο"));
    const QJsonObject sheet = document.object();
    const QJsonValue version = sheet.value(QStringLiteral("version"));
    // Checked before the other fields, so a newer file that lacks one is still reported as newer.
    // With Version at 1, a 2 is called newer, while 0, a missing version or the text "1" is called
    // unknown.
    if (!version.isDouble() || version.toDouble() != Version)
        return refuse(
            why,
            version.isDouble() && version.toDouble() > Version
                ? QT_TRANSLATE_NOOP("TSheetState", "γράφτηκε από νεότερη έκδοση του προγράμματος")
                : QT_TRANSLATE_NOOP("TSheetState", "δεν έχει έκδοση που γνωρίζει το πρόγραμμα"));
    const QJsonValue name = sheet.value(QStringLiteral("name"));
    const QJsonValue className = sheet.value(QStringLiteral("class"));
    const QJsonValue learned = sheet.value(QStringLiteral("learned"));
    const QJsonValue changed = sheet.value(QStringLiteral("changedSincePdf"));
    const QJsonValue rows = sheet.value(QStringLiteral("rows"));
    // The types are checked by hand because toString() and toBool() quietly give an empty text or
    // false for a wrong type, which would pass for a real answer.
    if (!name.isString() || !className.isString() || !learned.isString() || !changed.isBool() ||
        !rows.isArray())
        return refuse(why, QT_TRANSLATE_NOOP("TSheetState", "λείπει ή είναι λάθος ένα πεδίο"));

    // Starts with a blank row for each current material; those the file does not mention stay
    // blank.
    TSheetState state(materials);
    state.Name = name.toString();
    state.ClassName = className.toString();
    state.Learned = learned.toString();
    state.ChangedSincePdf = changed.toBool();
    // Sheets from before it was kept have none; one the program cannot speak is passed over.
    state.Language = sheet.value(QStringLiteral("language")).toString();
    for (const QJsonValue& value : rows.toArray()) {
        const QJsonObject row = value.toObject();
        const QJsonValue material = row.value(QStringLiteral("material"));
        const auto prediction = valueOf(GuessWords, row.value(QStringLiteral("prediction")));
        const auto observation = valueOf(GuessWords, row.value(QStringLiteral("observation")));
        const auto conclusion = valueOf(ClassWords, row.value(QStringLiteral("conclusion")));
        // This comes before the material is looked up, so a damaged row refuses the whole sheet
        // even when its material is no longer listed.
        if (!value.isObject() || !material.isString() || !prediction || !observation || !conclusion)
            return refuse(why, QT_TRANSLATE_NOOP("TSheetState", "μια γραμμή είναι χαλασμένη"));
        const int index = state.RowOf(material.toString());
        if (index < 0)
            continue;
        // A conclusion without an observation is a file no sheet of ours wrote.
        if (*observation == TLampGuess::None && *conclusion != TMaterialClass::None)
            return refuse(why, QT_TRANSLATE_NOOP("TSheetState", "συμπέρασμα χωρίς παρατήρηση"));
        // Set directly, because Predict, Observe and Conclude would turn ChangedSincePdf on and
        // lose the value just read. If a material appears twice in the file, the later row
        // replaces the earlier one.
        state.m_rows[index].Prediction = *prediction;
        state.m_rows[index].Observation = *observation;
        state.m_rows[index].Conclusion = *conclusion;
    }
    return state;
}
