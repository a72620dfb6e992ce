// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace paint {

constexpr int ClickSampleRate = 44100;

/// A short mechanical switch click: the snap of the rocker and the settle of its contact.
std::vector<std::int16_t> SynthesiseClick();

} // namespace paint
