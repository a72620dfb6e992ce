// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the randomised soaks share: the stream's seed and length from the environment, the loop
// that sends event after event and checks the bench's invariants after each, the materials menu
// answered and any other popup caught, and the report that names the last events and the command
// that replays the stream up to the failure. Each soak brings its own stream.

#include "testsupport.h"

#include <QPointer>
#include <QString>

class QMenu;

namespace testsupport {

/// The bench at one moment, to tell what an event brought about.
struct BenchSnapshot
{
    size_t objects = 0;
    int pairs = 0;
    int switchesOn = 0;
    QPointer<toolkit::TScrollBox> bench; // gone once the clean command replaced it

    static BenchSnapshot of(const Lab& lab);
};

/// One soak's own stream of events, as the harness drives it.
class ISoakStream
{
public:
    virtual ~ISoakStream() = default;
    /// Picks the next event; returns how the report describes it.
    virtual QString next() = 0;
    /// Sends the event picked last; returns what broke when the event checks something itself.
    virtual QString send() = 0;
    /// What this soak checks after each event beyond the bench's invariants; empty when it holds.
    virtual QString check() { return {}; }
    /// What the materials menu is given when it opens: one of its commands, or it is dismissed.
    virtual void answer(QMenu* menu) = 0;
    /// Told what each event brought about, for the stream's own counts.
    virtual void brought(const BenchSnapshot& before, const BenchSnapshot& after)
    {
        Q_UNUSED(before);
        Q_UNUSED(after);
    }
    /// What the trace adds after each event (who holds the mouse, say).
    virtual QString state() const { return {}; }
};

/// A soak's stream as the environment picks it: <prefix>_SEED, <prefix>_EVENTS and <prefix>_TRACE=1
/// (every event printed before it is sent, to find the last one before a crash).
struct SoakSettings
{
    SoakSettings(const QString& name, const char* prefix, quint32 defaultSeed,
                 qint64 defaultEvents);

    QString name; // how the soak's lines begin
    QString prefix;
    quint32 seed;
    qint64 events;
    bool trace;
    /// The command that replays the current test function (and row) for @p events events.
    QString rerun(qint64 events) const;
};

/// What a run of a soak saw.
struct SoakOutcome
{
    bool passed = false;
    double seconds = 0;
    qint64 menusAnswered = 0;
    qint64 longestNs = 0; // the longest single event
    qint64 longestAt = 0;
    QString longestEvent;
};

/// Sends @p settings' events of @p stream to @p lab, checking @p invariants, the stream's own
/// checks and that no popup but the materials menu opened after each; on the first that breaks,
/// fails the current test with what broke, the last 30 events and the command that replays them.
SoakOutcome RunSoak(Lab& lab, ISoakStream& stream, BenchInvariants& invariants,
                    const SoakSettings& settings);

} // namespace testsupport
