// SPDX-License-Identifier: GPL-3.0-or-later
// The program's speech module: the only code that uses Qt's text-to-speech, and through it the
// desktop's speech service (speech-dispatcher), loaded when the voice is first turned on
// (SpeechServiceLinux.cpp). The service is spoken to on a thread of its own: starting it, or a
// service that takes a request and never answers, holds up that thread alone.

#include "SpeakingThread.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <mutex>
#include <optional>

namespace {

using toolkit::TSpeechProblem;
using toolkit::TSpeechReports;
using Request = toolkit::TSpeechRequest;

/// What the program's side and the speaking thread share. Outlives the service while a hung
/// thread still holds it; the reports are emptied when the service goes.
struct Shared
{
    std::mutex Lock;                ///< guards the notes below, never held while reporting
    std::optional<Request> Waiting; ///< only the newest: a replaced one is never heard
    bool StopWanted = false;
    bool WakePosted = false;
    toolkit::TGuardedReports Reports;
};

/// Speaks on the service's thread, through one Qt text-to-speech engine on speech-dispatcher.
class Speaker final : public QObject
{
public:
    explicit Speaker(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}

    /// Takes what the program asked for since the last wake.
    void Wake()
    {
        std::optional<Request> request;
        bool stop = false;
        {
            const std::lock_guard guard(m_shared->Lock);
            request = std::exchange(m_shared->Waiting, std::nullopt);
            stop = std::exchange(m_shared->StopWanted, false);
            m_shared->WakePosted = false;
        }
        if (stop && m_engine) {
            m_engine->stop();
            finishCurrent();
        }
        if (request)
            speak(*request);
    }

private:
    void speak(const Request& request)
    {
        if (!engine()) {
            m_shared->Reports.Failed(request.Id, TSpeechProblem::NoService);
            return;
        }
        const std::optional<QLocale> locale = localeFor(request.Language);
        if (!locale) {
            m_shared->Reports.Failed(request.Id, TSpeechProblem::NoVoice);
            return;
        }
        if (m_engine->locale() != *locale)
            m_engine->setLocale(*locale);
        // A request cut by this one has been said as far as it goes.
        finishCurrent();
        m_current = request.Id;
        m_begun = false;
        m_engine->say(request.Text);
    }

    void finishCurrent()
    {
        if (const quint64 id = std::exchange(m_current, 0))
            m_shared->Reports.Said(id);
    }

    /// The engine, made at the first request and again after it broke; none while the service
    /// is missing, asked again only half a minute later: each attempt may start the desktop's
    /// service, and Qt's plugin keeps the client library's refusal, a hundred bytes, for good.
    QTextToSpeech* engine()
    {
        if (m_engine)
            return m_engine;
        if (m_lastFailure.isValid() && m_lastFailure.elapsed() < RetryAfterMs)
            return nullptr;
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd"))) {
            m_lastFailure.start();
            return nullptr;
        }
        auto* engine = new QTextToSpeech(QStringLiteral("speechd"), this);
        // A service that could not be reached lists no voices.
        m_locales = engine->availableLocales();
        if (m_locales.isEmpty()) {
            delete engine;
            m_lastFailure.start();
            return nullptr;
        }
        connect(engine, &QTextToSpeech::stateChanged, this, &Speaker::stateChanged);
        m_engine = engine;
        return m_engine;
    }

    std::optional<QLocale> localeFor(const QString& language) const
    {
        const QLocale::Language wanted = QLocale(language).language();
        // The exact locale first (Greek of Greece), then any of the language.
        for (const QLocale& locale : m_locales) {
            if (locale == QLocale(language))
                return locale;
        }
        for (const QLocale& locale : m_locales) {
            if (locale.language() == wanted)
                return locale;
        }
        return std::nullopt;
    }

    void stateChanged(QTextToSpeech::State state)
    {
        switch (state) {
        case QTextToSpeech::Speaking:
            m_begun = true;
            break;
        case QTextToSpeech::Ready:
            // The end of the cut request comes after the new one was asked for: not this one's.
            if (m_begun)
                finishCurrent();
            break;
        case QTextToSpeech::Error:
            // The service went away: made anew at the next request.
            if (const quint64 id = std::exchange(m_current, 0))
                m_shared->Reports.Failed(id, TSpeechProblem::NoService);
            m_engine->deleteLater();
            m_engine = nullptr;
            m_lastFailure.start();
            break;
        case QTextToSpeech::Paused:
            break;
        }
    }

    static constexpr qint64 RetryAfterMs = 30000;

    std::shared_ptr<Shared> m_shared;
    QTextToSpeech* m_engine = nullptr;
    QList<QLocale> m_locales;
    QElapsedTimer m_lastFailure;
    quint64 m_current = 0;
    bool m_begun = false;
};

class QtSpeechService final : public toolkit::ISpeechService
{
public:
    explicit QtSpeechService(TSpeechReports reports) : m_shared(std::make_shared<Shared>())
    {
        m_shared->Reports.Set(std::move(reports));
        m_speaker = new Speaker(m_shared);
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("brenvik speech"));
        m_speaker->moveToThread(m_thread);
        QObject::connect(m_thread, &QThread::finished, m_speaker, &QObject::deleteLater);
        m_thread->start();
    }

    ~QtSpeechService() override
    {
        m_shared->Reports.Clear();
        {
            const std::lock_guard guard(m_shared->Lock);
            m_shared->Waiting.reset();
        }
        QMetaObject::invokeMethod(m_speaker, [speaker = m_speaker] { speaker->thread()->quit(); });
        // A thread held by a service that does not answer is left behind, never waited for.
        if (m_thread->wait(ExitWaitMs))
            delete m_thread;
    }

    void Say(quint64 id, const QString& text, const QString& language) override
    {
        std::optional<quint64> replaced;
        {
            const std::lock_guard guard(m_shared->Lock);
            if (m_shared->Waiting)
                replaced = m_shared->Waiting->Id;
            m_shared->Waiting = Request{id, text, language};
            wake();
        }
        if (replaced)
            m_shared->Reports.Said(*replaced);
    }

    void Stop() override
    {
        std::optional<quint64> dropped;
        {
            const std::lock_guard guard(m_shared->Lock);
            if (m_shared->Waiting)
                dropped = m_shared->Waiting->Id;
            m_shared->Waiting.reset();
            m_shared->StopWanted = true;
            wake();
        }
        if (dropped)
            m_shared->Reports.Said(*dropped);
    }

private:
    /// Under the lock: one wake waits at a time, however many requests come meanwhile.
    void wake()
    {
        if (std::exchange(m_shared->WakePosted, true))
            return;
        QMetaObject::invokeMethod(m_speaker, &Speaker::Wake, Qt::QueuedConnection);
    }

    static constexpr unsigned long ExitWaitMs = 300;

    std::shared_ptr<Shared> m_shared;
    Speaker* m_speaker = nullptr;
    QThread* m_thread = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT toolkit::ISpeechService* brenvik_open_speech(const TSpeechReports* reports)
{
    return new QtSpeechService(*reports);
}
