// SPDX-License-Identifier: GPL-3.0-or-later
#include "machineclock.h"

#include <QDir>
#include <QFile>

namespace machineclock {

qint64 WaitedForProcessorMs()
{
    // /proc/self/task/<tid>/schedstat: time on a processor, time waiting on a run queue (both in
    // nanoseconds), time slices. Absent on Windows.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    qint64 waited = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = stat.readAll().split(' ');
        if (fields.size() >= 2)
            waited += fields[1].toLongLong();
    }
    return waited / 1000000;
}

QString Stopwatch::describe() const
{
    return QStringLiteral("%1 ms (%2 ms of them waiting for a processor)")
        .arg(wallMs())
        .arg(waitedMs());
}

} // namespace machineclock
