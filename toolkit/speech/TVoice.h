// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SpeechService.h"
#include "TSpeechQueue.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace toolkit {

/// @brief The program's voice: says what it is given, in the program's language, through the
/// system's speech, one utterance after another.
///
/// Newer speech cuts older speech whose topic it covers (TSpeechQueue), waiting or being said;
/// nothing else is ever cut. What comes in one burst is sent once the burst has settled, so that
/// a state that changes back at once is said as it ends. The system's speech is opened at the
/// first turning on, never before. Nothing waits for it: a request it leaves unanswered for too
/// long makes the voice silent, with the reason, until it answers again.
class TVoice final : public QObject
{
    Q_OBJECT

public:
    /// Why the voice, turned on, is not heard.
    enum class TSilence
    {
        None,
        NoService,   ///< no speech service on this computer
        NoVoice,     ///< the service has no voice for the program's language
        NotAnswering ///< the service took a request and did not answer
    };

    using TOpenService = std::function<std::unique_ptr<ISpeechService>(TSpeechReports)>;

    /// @p open opens the system's speech, at the first turning on.
    explicit TVoice(TOpenService open = OpenSpeechService, QObject* parent = nullptr);
    ~TVoice() override;
    Q_DISABLE_COPY(TVoice)

    bool On() const { return m_on; }
    /// Turning it off stops at once and forgets what waited.
    void SetOn(bool on);
    TSilence Silence() const { return m_silence; }
    /// Nothing being said, and nothing waiting to be.
    bool Idle() const { return !m_current && m_queue.Empty() && !m_settle.isActive(); }

    /// Says @p text about @p topic in the program's language, if the voice is on.
    void Say(const QString& text, const QString& topic);

    /// How long a burst is let settle before it is said.
    static constexpr int SettleMs = 100;

signals:
    /// Turned on or off, or its silence changed.
    void Changed();

private:
    void sendNext();
    void said(quint64 id);
    void failed(quint64 id, TSpeechProblem problem);
    void notAnswering();
    void setSilence(TSilence silence);
    bool ensureService();

    TOpenService m_open;
    std::unique_ptr<ISpeechService> m_service;
    bool m_opened = false;
    bool m_on = false;
    TSilence m_silence = TSilence::None;
    TSpeechQueue m_queue;
    QTimer m_settle;
    QTimer m_answer;
    quint64 m_lastId = 0;
    quint64 m_current = 0; ///< being said; 0 when nothing is
    QString m_currentTopic;
    bool m_currentStale = false;
};

} // namespace toolkit
