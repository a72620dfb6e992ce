// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClickSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace paint {

namespace {
// A small linear congruential generator: the same noise on every run and every machine.
class Noise
{
public:
    double next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return double(m_state >> 8) / double(1u << 24) * 2.0 - 1.0;
    }

private:
    std::uint32_t m_state = 0x5eed1234u;
};

struct Transient
{
    double start; // seconds
    double gain;
    double resonance; // Hz of the ringing plastic
    double body;      // Hz of the duller knock
};

constexpr double Length = 0.060;
constexpr double FadeOut = 0.012;
constexpr double Peak = 0.62; // of full scale, so no sample comes near clipping
} // namespace

std::vector<std::int16_t> SynthesiseClick()
{
    const int count = int(std::lround(Length * ClickSampleRate));
    std::vector<double> wave(count, 0.0);
    Noise noise;
    // The rocker snaps over, then its contact lands a few milliseconds later, more softly.
    const Transient transients[] = {{0.0015, 1.0, 3400.0, 1150.0}, {0.0175, 0.45, 2700.0, 900.0}};
    double smoothed = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / ClickSampleRate;
        const double hiss = noise.next();
        smoothed += 0.45 * (hiss - smoothed); // soften the noise so it ticks rather than hisses
        double v = 0.0;
        for (const Transient& k : transients) {
            const double tau = t - k.start;
            if (tau < 0)
                continue;
            const double attack = std::min(1.0, tau / 0.00015);
            v += k.gain * attack *
                 (0.55 * smoothed * std::exp(-tau / 0.0007) +
                  0.50 * std::sin(2 * std::numbers::pi * k.resonance * tau) *
                      std::exp(-tau / 0.0022) +
                  0.30 * std::sin(2 * std::numbers::pi * k.body * tau) * std::exp(-tau / 0.0045) +
                  0.18 * std::sin(2 * std::numbers::pi * 160.0 * tau) * std::exp(-tau / 0.007));
        }
        const double untilEnd = Length - t;
        if (untilEnd < FadeOut)
            v *= 0.5 - 0.5 * std::cos(std::numbers::pi * untilEnd / FadeOut);
        wave[i] = v;
    }
    double loudest = 0.0;
    for (double v : wave)
        loudest = std::max(loudest, std::abs(v));
    std::vector<std::int16_t> samples;
    samples.reserve(count);
    for (double v : wave)
        samples.push_back(std::int16_t(std::lround(v / loudest * Peak * 32767.0)));
    return samples;
}

} // namespace paint
