// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// @brief What a test circuit shows at one moment: the kind of the strip in its contacts, its
/// switch and its lamp.
struct TCircuitView
{
    /// The materials menu command of the seated strip's kind ("CMCopper"); none when empty.
    const char* Seated = nullptr;
    bool SwitchClosed = false;
    bool LampLit = false;
};

/// @brief Someone beside the bench who wants to know what the circuits show: told each time a
/// circuit is drawn anew (a strip seated or taken out, the switch flipped, the lamp changed).
/// The bench knows nothing more of it.
class IBenchObserver
{
public:
    virtual ~IBenchObserver() = default;
    virtual void CircuitShows(const TCircuitView& view) = 0;
};
