// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetStore.h"

#include "Language.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace {

// A larger file is no sheet of ours; it is not read into memory.
constexpr qint64 MaximumSize = 1 << 20;

} // namespace

// Only builds the path; the folder itself is made by Save when it is missing.
QString StateFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is to be ignored, as the desktop's base directories rule.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/brenvik");
}

TSheetStore::TSheetStore(QString path) : m_path(std::move(path)) {}

// Each failing branch leaves its reason in why and falls through to the renaming below; only a
// sheet that was read returns from inside the chain.
TSheetStore::TLoaded TSheetStore::Load(const QList<QString>& materials) const
{
    QFile file(m_path);
    if (!file.exists())
        return {TSheetState(materials), {}};
    QString why;
    if (file.size() > MaximumSize)
        why = toolkit::Tr("TSheetStore", "είναι πολύ μεγάλο");
    else if (!file.open(QIODevice::ReadOnly))
        why = file.errorString();
    else if (auto state = TSheetState::FromJson(file.readAll(), materials, &why))
        return {std::move(*state), {}};
    file.close();
    const QString aside = setAside();
    const QString notice =
        aside.isEmpty()
            ? toolkit::Tr("TSheetStore",
                          "Το αποθηκευμένο φύλλο δεν διαβάζεται (%1)· ξεκινά νέο φύλλο.")
                  .arg(why)
            : toolkit::Tr("TSheetStore", "Το αποθηκευμένο φύλλο δεν διαβάζεται (%1)· φυλάχτηκε "
                                         "ως «%2» και ξεκινά νέο φύλλο.")
                  .arg(why, QFileInfo(aside).fileName());
    return {TSheetState(materials), notice};
}

// For a path ending in sheet.json the new name ends in sheet.json.unreadable-20260102-030405, and
// a second one in the same second gets -2, up to -99. The result is empty when the renaming fails
// or all these names are taken.
QString TSheetStore::setAside() const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 100; ++n) {
        QString aside = QStringLiteral("%1.unreadable-%2").arg(m_path, stamp);
        if (n > 1)
            aside += QStringLiteral("-%1").arg(n);
        if (!QFile::exists(aside))
            return QFile::rename(m_path, aside) ? aside : QString();
    }
    return {};
}

// QSaveFile writes to a temporary file and puts it in place at commit, so a failure on the way
// leaves the earlier sheet as it was.
bool TSheetStore::Save(const TSheetState& state) const
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result needs no check here: after a failed write, commit returns false.
    file.write(state.ToJson());
    return file.commit();
}
