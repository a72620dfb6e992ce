// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bounds on how long the program takes, measured against what the machine did meanwhile: on a
// loaded machine a test's threads may wait for a processor for longer than any bound, and that
// time is the machine's, not the program's.

#include <QElapsedTimer>
#include <QString>

#include <algorithm>

namespace machineclock {

/// How long the process's threads have waited, ready to run, for a processor, in milliseconds
/// (Linux's scheduler statistics, summed over the threads alive now); 0 where the system does
/// not tell, and then a bound is the plain wall clock.
qint64 WaitedForProcessorMs();

/// A stopwatch that tells the wall time from the time the process spent waiting for a processor.
class Stopwatch
{
public:
    Stopwatch() { restart(); }
    void restart()
    {
        m_waitedAtStart = WaitedForProcessorMs();
        m_wall.start();
    }
    qint64 wallMs() const { return m_wall.elapsed(); }
    /// (A thread that ended meanwhile takes its share with it: never below 0.)
    qint64 waitedMs() const
    {
        return std::max<qint64>(0, WaitedForProcessorMs() - m_waitedAtStart);
    }
    /// The wall time without the waits for a processor: what the program itself took, its own
    /// waits (for a sound, a timer) included.
    qint64 ownMs() const { return std::max<qint64>(0, wallMs() - waitedMs()); }
    /// "N ms (M ms of them waiting for a processor)", for a failure's message.
    QString describe() const;

private:
    QElapsedTimer m_wall;
    qint64 m_waitedAtStart = 0;
};

} // namespace machineclock
