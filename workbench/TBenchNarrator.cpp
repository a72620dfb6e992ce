// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBenchNarrator.h"

#include "Language.h"
#include "TScrollBox.h"
#include "UMatterials5.h"

#include <algorithm>

using toolkit::Tr;

namespace {

/// Everything on the bench is under this topic: clearing it makes all of it old news.
const QString BenchTopic = QStringLiteral("bench");

} // namespace

TBenchNarrator::TBenchNarrator(TSay say, TMaterialName materialName, QObject* parent)
    : QObject(parent), m_say(std::move(say)), m_materialName(std::move(materialName))
{
    toolkit::AddAnnouncer(this);
}

TBenchNarrator::~TBenchNarrator()
{
    toolkit::RemoveAnnouncer(this);
}

void TBenchNarrator::Watch(const toolkit::TScrollBox& bench)
{
    m_circuits.clear();
    for (toolkit::TGraphicControl* control : bench.Controls()) {
        if (auto* circuit = qobject_cast<TTestCircuit*>(control))
            m_circuits.push_back(shownBy(circuit));
    }
}

void TBenchNarrator::Cleared()
{
    m_circuits.clear();
    //: Said by the program's voice when the bench has been cleared.
    m_say(Tr("TBenchNarrator", "Ο πάγκος καθάρισε"), BenchTopic);
}

TBenchNarrator::TShown TBenchNarrator::shownBy(TTestCircuit* circuit)
{
    return {circuit, circuit->Sample() ? &circuit->Sample()->Kind() : nullptr, circuit->SwitchOn(),
            circuit->SwitchOn() && circuit->ConductorIn()};
}

QString TBenchNarrator::topicOf(const QObject* object, const char* part)
{
    QString topic = QStringLiteral("%1/%2").arg(BenchTopic).arg(quintptr(object), 0, 16);
    if (part)
        topic += QLatin1Char('/') + QLatin1String(part);
    return topic;
}

void TBenchNarrator::Added(toolkit::TGraphicControl* control)
{
    if (auto* circuit = qobject_cast<TTestCircuit*>(control))
        m_circuits.push_back(shownBy(circuit));
}

void TBenchNarrator::Removed(toolkit::TGraphicControl* control)
{
    // Only the bin takes objects off the bench; a seated strip goes with its circuit, unsaid.
    const auto* strip = qobject_cast<TMatterial*>(control);
    if (strip && strip->Circuit())
        return;
    std::erase_if(m_circuits, [control](const TShown& shown) { return shown.Circuit == control; });
    const QString name = strip ? m_materialName(strip->Kind()) : control->Hint();
    //: Said by the program's voice when an object has been thrown into the bin: "Into the bin:
    //: Copper strip".
    m_say(Tr("TBenchNarrator", "Στον κάδο: %1").arg(name), topicOf(control));
}

void TBenchNarrator::StateChanged(toolkit::TGraphicControl* control)
{
    if (!qobject_cast<TTestCircuit*>(control) || m_scheduled)
        return;
    // Once the event has been handled: a strip released and its circuit emptied are one change.
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &TBenchNarrator::tellChanges, Qt::QueuedConnection);
}

void TBenchNarrator::tellChanges()
{
    m_scheduled = false;
    std::erase_if(m_circuits, [](const TShown& shown) { return !shown.Circuit; });
    for (TShown& shown : m_circuits) {
        const TShown now = shownBy(shown.Circuit);
        tell(shown, now);
        shown = now;
    }
}

void TBenchNarrator::tell(const TShown& was, const TShown& now)
{
    const TTestCircuit* circuit = now.Circuit;
    if (was.Seated != now.Seated) {
        if (was.Seated)
            //: Said by the program's voice: "Taken out of the contacts: Copper strip".
            m_say(Tr("TBenchNarrator", "Από τις επαφές βγήκε: %1").arg(m_materialName(*was.Seated)),
                  topicOf(circuit, "contacts"));
        if (now.Seated)
            //: Said by the program's voice: "Into the contacts: Copper strip".
            m_say(Tr("TBenchNarrator", "Στις επαφές μπήκε: %1").arg(m_materialName(*now.Seated)),
                  topicOf(circuit, "contacts"));
    }
    if (was.SwitchClosed != now.SwitchClosed)
        m_say(now.SwitchClosed ? Tr("TBenchNarrator", "Ο διακόπτης έκλεισε")
                               : Tr("TBenchNarrator", "Ο διακόπτης άνοιξε"),
              topicOf(circuit, "switch"));
    if (was.LampLit != now.LampLit)
        m_say(now.LampLit ? Tr("TBenchNarrator", "Η λάμπα άναψε")
                          : Tr("TBenchNarrator", "Η λάμπα έσβησε"),
              topicOf(circuit, "lamp"));
}
