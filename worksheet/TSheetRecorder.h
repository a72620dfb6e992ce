// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IBenchObserver.h"

#include <QString>
#include <QtGlobal>

#include <functional>

/// @brief Turns what the circuits show into observations: a material is observed when a strip of
/// it lies in a circuit whose switch is closed, and what the lamp shows then is what was seen.
/// Which observation counts (the first) is the sheet's rule, not the recorder's.
class TSheetRecorder final : public IBenchObserver
{
public:
    /// @p observed gets the materials menu command's name of the kind, and the lamp.
    using TObserved = std::function<void(const QString& material, bool lampLit)>;

    explicit TSheetRecorder(TObserved observed);
    Q_DISABLE_COPY(TSheetRecorder)

    void CircuitShows(const TCircuitView& view) override;

private:
    TObserved m_observed;
};
