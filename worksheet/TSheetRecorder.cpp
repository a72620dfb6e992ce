// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSheetRecorder.h"

#include <utility>

// Forwards qualifying circuit views to the callback statelessly, so repeats are passed on again.
TSheetRecorder::TSheetRecorder(TObserved observed) : m_observed(std::move(observed)) {}

void TSheetRecorder::CircuitShows(const TCircuitView& view)
{
    // With the switch open, a dark lamp is not reported as an observation.
    if (view.Seated && view.SwitchClosed)
        m_observed(QString::fromLatin1(view.Seated), view.LampLit);
}
