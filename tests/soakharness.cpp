// SPDX-License-Identifier: GPL-3.0-or-later
#include "soakharness.h"

#include "UMatterials5.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>

#include <deque>

namespace testsupport {

// The object count takes in every control on the bench, while the other two look only at test
// circuits: a circuit that has a sample and is switched on adds one to both.
BenchSnapshot BenchSnapshot::of(const Lab& lab)
{
    BenchSnapshot snapshot;
    snapshot.bench = lab.bench();
    snapshot.objects = lab.bench()->Controls().size();
    for (const TTestCircuit* circuit : lab.objects<TTestCircuit>()) {
        snapshot.pairs += circuit->Sample() ? 1 : 0;
        snapshot.switchesOn += circuit->SwitchOn() ? 1 : 0;
    }
    return snapshot;
}

SoakSettings::SoakSettings(const QString& name, const char* prefix, quint32 defaultSeed,
                           qint64 defaultEvents)
    : name(name), prefix(QLatin1String(prefix))
{
    // Shared by both conversions below, so each result has to be used before the next one
    // overwrites it.
    bool ok = false;
    const quint32 chosenSeed = qEnvironmentVariable(prefix + QByteArray("_SEED")).toUInt(&ok);
    // Tests the conversion, not the value: seed 0 can be asked for, while an unset, malformed or
    // too large number gives the default.
    seed = ok ? chosenSeed : defaultSeed;
    const qint64 chosenEvents =
        qEnvironmentVariable(prefix + QByteArray("_EVENTS")).toLongLong(&ok);
    // A length of zero or less also falls back to the default.
    events = ok && chosenEvents > 0 ? chosenEvents : defaultEvents;
    trace = qEnvironmentVariableIntValue(prefix + QByteArray("_TRACE")) != 0;
}

QString SoakSettings::rerun(qint64 length) const
{
    const QString tag = QLatin1String(QTest::currentDataTag());
    const QString function = QLatin1String(QTest::currentTestFunction());
    // %1 stands twice and one arg() fills both. Path and function go in together through the last
    // arg(), so a percent sign in the path is not taken for a place marker. The quotes keep a row
    // tag with spaces in one shell argument: prefix X, seed 7 and length 42 begin "X_SEED=7
    // X_EVENTS=42".
    return QStringLiteral("%1_SEED=%2 %1_EVENTS=%3 QT_QPA_PLATFORM=offscreen %4 '%5'")
        .arg(prefix)
        .arg(seed)
        .arg(length)
        .arg(QCoreApplication::applicationFilePath(),
             tag.isEmpty() ? function : function + QLatin1Char(':') + tag);
}

namespace {

/// Answers the materials menu whenever it opens (it blocks until answered); any other popup or
/// modal box has no business opening: it is closed and noted.
class PopupGuard
{
public:
    // Works by polling: the timer also fires inside the event loop that an open menu runs, which
    // is how a menu blocking send() gets its answer. The handler keeps references to the lab and
    // the stream, so both must outlive the guard.
    PopupGuard(Lab& lab, ISoakStream& stream)
    {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this, &lab, &stream] {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup)
                popup = QApplication::activeModalWidget();
            if (!popup || !popup->isVisible())
                return;
            if (popup == lab.form->Substancespopup) {
                ++answered;
                stream.answer(lab.form->Substancespopup);
            } else {
                strays << QLatin1String(popup->metaObject()->className());
                // Closing it lets a blocking box return, so that the loop in RunSoak regains
                // control and can report the stray.
                popup->close();
            }
        });
        m_timer.start();
    }

    qint64 answered = 0;
    QStringList strays;

private:
    QTimer m_timer;
};

} // namespace

SoakOutcome RunSoak(Lab& lab, ISoakStream& stream, BenchInvariants& invariants,
                    const SoakSettings& settings)
{
    qInfo().noquote() << QStringLiteral("%1: seed %2, %3 events; to re-run: %4")
                             .arg(settings.name)
                             .arg(settings.seed)
                             .arg(settings.events)
                             .arg(settings.rerun(settings.events));
    PopupGuard popups(lab, stream);
    SoakOutcome outcome;
    std::deque<QString> recent;
    QElapsedTimer wall;
    wall.start();
    QElapsedTimer clock;
    for (qint64 index = 0; index < settings.events; ++index) {
        const QString described = stream.next();
        recent.push_back(QStringLiteral("#%1 %2").arg(index).arg(described));
        // Keeps the newest 30 descriptions, the current event's included.
        if (recent.size() > 30)
            recent.pop_front();
        if (settings.trace)
            qInfo().noquote() << recent.back();

        // Taken before the clock starts, so that counting the bench is not charged to the event.
        const BenchSnapshot before = BenchSnapshot::of(lab);
        clock.start();
        QString broken = stream.send();
        // Time spent inside a menu that the event opened counts too; of equally long events the
        // first is kept.
        if (const qint64 took = clock.nsecsElapsed(); took > outcome.longestNs) {
            outcome.longestNs = took;
            outcome.longestAt = index;
            outcome.longestEvent = described;
        }
        if (settings.trace && !stream.state().isEmpty())
            qInfo().noquote() << QStringLiteral("  ") + stream.state();
        // The first complaint wins: each later check runs only while nothing has broken, and what
        // send() reported is never overwritten.
        if (broken.isEmpty())
            broken = invariants.check();
        if (broken.isEmpty())
            broken = stream.check();
        if (broken.isEmpty() && !popups.strays.isEmpty())
            broken = QStringLiteral("a popup opened: ") + popups.strays.join(QLatin1String(", "));
        if (!broken.isEmpty()) {
            QString report = QStringLiteral("%1: after event #%2 (seed %3): %4\nlast events:\n")
                                 .arg(settings.name)
                                 .arg(index)
                                 .arg(settings.seed)
                                 .arg(broken);
            for (const QString& line : recent)
                report += QStringLiteral("  ") + line + QLatin1Char('\n');
            // Events are numbered from 0, so a failure at #41 takes 42 events to reach again.
            report += QStringLiteral("re-run: ") + settings.rerun(index + 1);
            // Only records the failure and does not leave this function, hence the return. The
            // outcome then still has passed false and no seconds or menu count, but the longest
            // event so far is filled in.
            QTest::qFail(qPrintable(report), __FILE__, __LINE__);
            return outcome;
        }
        // Reached only when every check held, so the stream's counts leave out the event that
        // broke something.
        stream.brought(before, BenchSnapshot::of(lab));
    }
    outcome.passed = true;
    // Spans the whole loop, snapshots and checks included, so the rate printed below is lower than
    // that of the events alone.
    outcome.seconds = wall.nsecsElapsed() / 1e9;
    outcome.menusAnswered = popups.answered;
    qInfo().noquote() << QStringLiteral("%1: %2 events survived in %3 s: %4 events per second; "
                                        "longest single event %5 ms (#%6, %7)")
                             .arg(settings.name)
                             .arg(settings.events)
                             .arg(outcome.seconds, 0, 'f', 1)
                             .arg(settings.events / outcome.seconds, 0, 'f', 0)
                             .arg(outcome.longestNs / 1e6, 0, 'f', 2)
                             .arg(outcome.longestAt)
                             .arg(outcome.longestEvent);
    return outcome;
}

} // namespace testsupport
