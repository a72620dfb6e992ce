// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IndexedPicture.h"

namespace paint {

/// The five photograph-like pictures of the test circuit: the base picture with the dark lamp
/// and the open switch composed in, and the lamp and switch in both their states.
struct CircuitPictures
{
    IndexedPicture circuit;
    IndexedPicture lampOff;
    IndexedPicture lampOn;
    IndexedPicture switchOff;
    IndexedPicture switchOn;
};

CircuitPictures PaintCircuitPictures();

} // namespace paint
