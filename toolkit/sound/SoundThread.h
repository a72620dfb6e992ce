// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundBackend.h"

#include <functional>
#include <memory>

namespace toolkit {

/// @brief Runs jobs on a sound backend one after another, on a thread of their own.
///
/// A sound server that does not answer holds this thread, never the caller's. The backend is
/// used and destroyed on this thread only.
class SoundThread
{
public:
    using Job = std::function<void(ISoundBackend&)>;

    explicit SoundThread(std::unique_ptr<ISoundBackend> backend);
    /// Drops the jobs not yet begun. Waits a moment for the job under way; a thread still held by
    /// its server then is left to end on its own, with the backend, so that quitting never hangs.
    ~SoundThread();
    Q_DISABLE_COPY_MOVE(SoundThread)

    void Post(Job job);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace toolkit
