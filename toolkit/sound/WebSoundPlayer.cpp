// SPDX-License-Identifier: GPL-3.0-or-later
// The page's player: the program's sounds, carried in it, played through the browser's Web
// Audio. A browser lets a page sound only after the pupil's first press; the first click starts
// it.
#include "Sound.h"
#include "WavDuration.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QtEndian>

#include <emscripten.h>

#include <vector>

namespace toolkit {

namespace {

// clang-format off
/// Starts @p frames frames of @p channels planar channels at @p rate; false when the page has no
/// Web Audio. The context is made at the first sound, which a press has allowed.
EM_JS(int, brenvik_play_sound, (const float* samples, int channels, int frames, int rate), {
    const AudioContextClass = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!AudioContextClass)
        return 0;
    try {
        if (!Module.brenvikAudio)
            Module.brenvikAudio = new AudioContextClass();
        const context = Module.brenvikAudio;
        if (context.state === "suspended")
            context.resume();
        const buffer = context.createBuffer(channels, frames, rate);
        for (let channel = 0; channel < channels; ++channel)
            buffer.copyToChannel(HEAPF32.subarray((samples >> 2) + channel * frames,
                                                  (samples >> 2) + (channel + 1) * frames),
                                 channel);
        if (Module.brenvikSound)
            Module.brenvikSound.stop();
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        source.start();
        Module.brenvikSound = source;
        Module.brenvikSoundsPlayed = (Module.brenvikSoundsPlayed || 0) + 1;
        return 1;
    } catch (error) {
        return 0;
    }
});

EM_JS(void, brenvik_stop_sound, (), {
    if (Module.brenvikSound) {
        try { Module.brenvikSound.stop(); } catch (error) {}
        Module.brenvikSound = null;
    }
});
// clang-format on

/// A sound's frames as Web Audio takes them: 32-bit floats, one channel after the other.
struct TDecodedSound
{
    std::vector<float> Samples;
    int Channels = 0;
    int Frames = 0;
    int Rate = 0;
    double LengthMs = 0;
};

/// Uncompressed 8, 16 and 32-bit integer and 32-bit float sounds, as the desktop's players take.
std::optional<TDecodedSound> decode(const QByteArray& wave)
{
    QBuffer device;
    device.setData(wave);
    device.open(QIODevice::ReadOnly);
    const std::optional<WavSound> sound = ReadWavHeader(device);
    if (!sound || sound->format.size() < 16)
        return std::nullopt;
    const auto* format = reinterpret_cast<const uchar*>(sound->format.constData());
    const quint16 tag = qFromLittleEndian<quint16>(format);
    const int channels = qFromLittleEndian<quint16>(format + 2);
    const int rate = int(qFromLittleEndian<quint32>(format + 4));
    const int bits = qFromLittleEndian<quint16>(format + 14);
    const bool isFloat = tag == 3;
    if (!(bits == 8 || bits == 16 || bits == 32) || (isFloat && bits != 32) || rate < 3000)
        return std::nullopt;
    const int bytes = bits / 8;
    const auto* data = reinterpret_cast<const uchar*>(wave.constData()) + sound->dataOffset;
    TDecodedSound decoded;
    decoded.Channels = channels;
    decoded.Rate = rate;
    decoded.Frames = int(sound->dataBytes / (qint64(channels) * bytes));
    decoded.LengthMs = double(sound->length.count());
    decoded.Samples.resize(size_t(decoded.Frames) * size_t(channels));
    for (int frame = 0; frame < decoded.Frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            const uchar* sample = data + (qint64(frame) * channels + channel) * bytes;
            float value = 0;
            if (bits == 8)
                value = (float(*sample) - 128.0f) / 128.0f;
            else if (bits == 16)
                value = float(qFromLittleEndian<qint16>(sample)) / 32768.0f;
            else if (isFloat)
                value = qFromLittleEndian<float>(sample);
            else
                value = float(double(qFromLittleEndian<qint32>(sample)) / 2147483648.0);
            decoded.Samples[size_t(channel) * size_t(decoded.Frames) + size_t(frame)] = value;
        }
    }
    return decoded;
}

class WebSoundPlayer final : public ISoundPlayer
{
public:
    void PlaySync(const QString& bareName) override
    {
        const TDecodedSound* sound = find(bareName);
        if (!sound ||
            !brenvik_play_sound(sound->Samples.data(), sound->Channels, sound->Frames, sound->Rate))
            return;
        // As on the desktop, the call returns once the sound has sounded: what follows it (the
        // lamp) shows after the click. Web Audio plays on the browser's own thread meanwhile.
        const double heard = emscripten_get_now() + sound->LengthMs;
        while (emscripten_get_now() < heard) {
        }
    }

    void Stop() override { brenvik_stop_sound(); }

private:
    /// The page carries its sounds among its resources, under their bare names.
    const TDecodedSound* find(const QString& bareName)
    {
        const auto known = m_sounds.constFind(bareName);
        if (known != m_sounds.cend())
            return known->has_value() ? &**known : nullptr;
        QFile file(QStringLiteral(":/sounds/") + bareName);
        std::optional<TDecodedSound> sound;
        if (file.open(QIODevice::ReadOnly))
            sound = decode(file.readAll());
        const auto kept = m_sounds.insert(bareName, std::move(sound));
        return kept->has_value() ? &**kept : nullptr;
    }

    QHash<QString, std::optional<TDecodedSound>> m_sounds;
};

} // namespace

std::unique_ptr<ISoundPlayer> CreateDesktopSoundPlayer()
{
    return std::make_unique<WebSoundPlayer>();
}

} // namespace toolkit
