// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundBackend.h"

#include <QString>

#include <windows.h>
#include <mmsystem.h>

namespace toolkit {

namespace {

/// Windows' own sound API. A play runs to its end on the player's thread, which the player
/// already bounds by the sound's length: the window never waits on it longer than that.
class WindowsSoundBackend final : public ISoundBackend
{
public:
    SoundOutcome Start(std::uint32_t id, const QByteArray& file, ISoundReports& reports) override
    {
        const QString name = file.isEmpty() ? QStringLiteral("SystemDefault")
                                            : QString::fromUtf8(file);
        const DWORD kind = file.isEmpty() ? SND_ALIAS : SND_FILENAME;
        if (!::PlaySoundW(reinterpret_cast<const wchar_t*>(name.utf16()), nullptr,
                          kind | SND_SYNC | SND_NODEFAULT))
            return SoundOutcome::Failed;
        reports.Report(id, SoundOutcome::Finished);
        return SoundOutcome::Started;
    }

    void Cancel(std::uint32_t) override { ::PlaySoundW(nullptr, nullptr, 0); }

    // Nothing to connect to.
    void Reconnect() override {}
};

} // namespace

std::unique_ptr<ISoundBackend> CreateSystemSoundBackend()
{
    return std::make_unique<WindowsSoundBackend>();
}

} // namespace toolkit
