// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace toolkit {

/// Why a text could not be said.
enum class TSpeechProblem
{
    NoService, ///< no speech service on this computer, or it refused the program
    NoVoice,   ///< the service has no voice for the text's language
};

/// @brief What a speech service tells of its requests. Called on any thread (the service's own,
/// or the caller's for a request replaced before it began), late or never; whoever receives it
/// takes it to its own thread.
struct TSpeechReports
{
    /// Request @p id has been said to its end, or cut by a later one or by Stop().
    std::function<void(quint64 id)> Said;
    /// Request @p id cannot be said, for @p problem; nothing of it was heard.
    std::function<void(quint64 id, TSpeechProblem problem)> Failed;
};

/// @brief The system's speech as the program's voice uses it. Every call returns at once: the
/// speaking happens on the service's own thread, and a service that never answers holds up that
/// thread alone. Leaving it never waits for such a service either.
class ISpeechService
{
public:
    virtual ~ISpeechService() = default;
    /// Says @p text with a voice of @p language (a code such as "el", "ar", "ka"), cutting what
    /// it was saying. Answered with Said or Failed for @p id; a request replaced by a later one
    /// before it began may be answered with Said at once, unheard.
    virtual void Say(quint64 id, const QString& text, const QString& language) = 0;
    /// Stops speaking at once.
    virtual void Stop() = 0;
};

/// @brief The system's speech: on Linux the desktop's speech service through Qt's text-to-speech
/// module, which the program loads only here; on Windows the system's own (SAPI). Null where the
/// program's speech module itself is missing.
std::unique_ptr<ISpeechService> OpenSpeechService(TSpeechReports reports);

} // namespace toolkit
