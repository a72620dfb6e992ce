// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sound tests build around the player: WAVE files made to measure, a working folder of
// the test's own (where the bare name "Click.wav" is looked up first), and a machine on which no
// sound can play.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace soundfixtures {

struct WavFormat
{
    quint16 format = 1;
    quint16 channels = 1;
    quint32 rate = 8000;
    quint16 bits = 16;
};

inline void appendLe16(QByteArray& bytes, quint16 value)
{
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 2);
}

inline void appendLe32(QByteArray& bytes, quint32 value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

/// A RIFF chunk; @p declaredSize, when given, is what its header claims instead of its size.
inline QByteArray chunk(const char* id, const QByteArray& body, qint64 declaredSize = -1)
{
    QByteArray bytes(id, 4);
    appendLe32(bytes, quint32(declaredSize < 0 ? body.size() : declaredSize));
    bytes += body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

inline QByteArray fmtBody(const WavFormat& f, int extraBytes = 0)
{
    QByteArray body;
    const quint16 blockAlign = quint16(f.channels * f.bits / 8);
    appendLe16(body, f.format);
    appendLe16(body, f.channels);
    appendLe32(body, f.rate);
    appendLe32(body, f.rate * blockAlign);
    appendLe16(body, blockAlign);
    appendLe16(body, f.bits);
    if (extraBytes > 0) {
        appendLe16(body, quint16(extraBytes - 2));
        body += QByteArray(extraBytes - 2, '\0');
    }
    return body;
}

inline QByteArray riff(const QByteArray& chunks, const char* type = "WAVE")
{
    QByteArray bytes("RIFF");
    appendLe32(bytes, quint32(4 + chunks.size()));
    return bytes + type + chunks;
}

/// A WAVE file holding @p milliseconds of silence in format @p f.
inline QByteArray wav(int milliseconds, const WavFormat& f = {})
{
    const qint64 bytes = qint64(f.rate) * milliseconds / 1000 * f.channels * f.bits / 8;
    return riff(chunk("fmt ", fmtBody(f)) + chunk("data", QByteArray(bytes, '\0')));
}

/// A WAVE file of 16-bit mono silence whose header claims @p claimedMs but which holds @p heldMs.
inline QByteArray truncatedWav(int claimedMs, int heldMs)
{
    const WavFormat f;
    const qint64 perMs = qint64(f.rate) * f.bits / 8 / 1000;
    return riff(chunk("fmt ", fmtBody(f)) +
                chunk("data", QByteArray(perMs * heldMs, '\0'), perMs * claimedMs));
}

/// A soft 440 Hz tone, 16-bit mono at 22050 Hz, that a sound server really plays.
inline QByteArray tone(int milliseconds)
{
    constexpr quint32 rate = 22050;
    const int frames = int(qint64(rate) * milliseconds / 1000);
    QByteArray samples;
    for (int i = 0; i < frames; ++i)
        appendLe16(samples,
                   quint16(qint16(3000 * std::sin(2 * std::numbers::pi * 440 * i / rate))));
    return riff(chunk("fmt ", fmtBody({1, 1, rate, 16})) + chunk("data", samples));
}

/// A click sound that cannot be played as it is, and what the file holds; null bytes: no file.
struct BadSoundFile
{
    const char* name;
    QByteArray bytes;
};

/// Every way the click sound can be broken that the player must survive: it then plays the
/// desktop's default sound, or nothing, and returns promptly.
inline std::vector<BadSoundFile> badSoundFiles()
{
    return {
        {"missing", QByteArray()},
        {"empty", QByteArray("")},
        {"cut inside its header", tone(300).left(30)},
        // Promises ten seconds but holds a twentieth: the wait must follow what is there.
        {"claims 10 s, holds 50 ms", truncatedWav(10000, 50)},
        {"not a sound", QByteArray("#!/bin/sh\necho this is no sound\n")},
        {"compressed format",
         riff(chunk("fmt ", fmtBody({0x55, 1, 8000, 16})) + chunk("data", QByteArray(8000, 'x')))},
    };
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/// A fresh temporary folder as the working folder for the life of the object.
class WorkingFolder
{
public:
    WorkingFolder() : m_entered(m_folder.isValid() && QDir::setCurrent(m_folder.path())) {}
    ~WorkingFolder() { QDir::setCurrent(m_previous); }
    Q_DISABLE_COPY(WorkingFolder)

    bool isValid() const { return m_entered; }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

private:
    QString m_previous = QDir::currentPath();
    QTemporaryDir m_folder;
    bool m_entered;
};

/// No sound server at a socket that does not exist and no sound card of the name asked for, for
/// the life of the object: nothing can play.
class NoSoundDevice
{
public:
    explicit NoSoundDevice(const QString& missingSocket)
    {
        set("PULSE_SERVER", "unix:" + QFile::encodeName(missingSocket));
        set("ALSA_CARD", "NoSuchCard");
        set("ALSA_PCM_CARD", "NoSuchCard");
    }
    ~NoSoundDevice()
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    Q_DISABLE_COPY(NoSoundDevice)

private:
    void set(const char* name, const QByteArray& value)
    {
        m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                                   : std::nullopt);
        qputenv(name, value);
    }

    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};

} // namespace soundfixtures
