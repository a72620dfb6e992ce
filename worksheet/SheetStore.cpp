// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetStore.h"

#include "Language.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace {

// A larger file is no sheet of ours; it is not read into memory.
constexpr qint64 MaximumSize = 1 << 20;

/// The name a file that cannot be read is kept under; empty when none could be given.
QString setAside(const QString& path, const TRenameFile& rename)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 100; ++n) {
        QString aside = QStringLiteral("%1.unreadable-%2").arg(path, stamp);
        if (n > 1)
            aside += QStringLiteral("-%1").arg(n);
        if (!QFileInfo::exists(aside))
            return rename(path, aside) ? aside : QString();
    }
    return {};
}

} // namespace

QString StateFolder()
{
#ifdef Q_OS_WIN
    // Windows' own per-user folder for a program's data, which stays on the computer.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Brenvik");
#else
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is to be ignored, as the desktop's base directories rule.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/brenvik");
#endif
}

bool RenameSheetFile(const QString& from, const QString& to)
{
    return QFile::rename(from, to);
}

TLoadedSheet LoadSheetFile(const QString& path, const QList<QString>& materials,
                           const TRenameFile& rename)
{
    QFile file(path);
    QString why;
    if (file.size() > MaximumSize)
        why = toolkit::Tr("TSheetStore", "είναι πολύ μεγάλο");
    else if (!file.open(QIODevice::ReadOnly))
        why = file.errorString();
    else if (auto state = TSheetState::FromJson(file.readAll(), materials, &why))
        return {std::move(*state), {}};
    file.close();
    const QString aside = setAside(path, rename);
    if (aside.isEmpty())
        return {std::nullopt, toolkit::Tr("TSheetStore",
                                          "Ένα αποθηκευμένο φύλλο δεν διαβάζεται (%1) και μένει "
                                          "όπως είναι, στο «%2»· το πρόγραμμα δεν γράφει πάνω του.")
                                  .arg(why, QFileInfo(path).fileName())};
    return {
        std::nullopt,
        toolkit::Tr("TSheetStore", "Ένα αποθηκευμένο φύλλο δεν διαβάζεται (%1)· φυλάχτηκε ως «%2».")
            .arg(why, QFileInfo(aside).fileName())};
}

QString WriteSheetFile(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return toolkit::Tr("TSheetStore", "ο φάκελος δεν φτιάχνεται");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}
