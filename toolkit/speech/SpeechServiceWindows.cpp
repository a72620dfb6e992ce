// SPDX-License-Identifier: GPL-3.0-or-later
// The system's speech on Windows: SAPI, through COM, on a thread of its own. Starting SAPI, or a
// voice that takes a request and never lets go, holds up that thread alone; the program's calls
// only leave a note for it.

#include "SpeakingThread.h"

#include <QStringList>

#include <windows.h>

#include <sapi.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace toolkit {

namespace {

using namespace std::chrono_literals;

// How long leaving waits for the voice to let go of the thread; past it the thread is left to
// end on its own, as the sound's is.
constexpr std::chrono::milliseconds QuitWait = 300ms;
// How often a voice that cannot tell of its end is asked whether it is done.
constexpr DWORD PollMs = 50;

/// A COM interface, released when it goes. Used on the speaking thread only.
template <typename Interface>
class ComPtr
{
public:
    ComPtr() = default;
    ~ComPtr() { reset(); }
    ComPtr(ComPtr&& other) noexcept : m_pointer(std::exchange(other.m_pointer, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_pointer = std::exchange(other.m_pointer, nullptr);
        }
        return *this;
    }
    Q_DISABLE_COPY(ComPtr)

    Interface* operator->() const { return m_pointer; }
    Interface* get() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }
    /// Where a COM call puts a new reference.
    Interface** put()
    {
        reset();
        return &m_pointer;
    }
    void** putVoid() { return reinterpret_cast<void**>(put()); }
    void reset()
    {
        if (m_pointer)
            std::exchange(m_pointer, nullptr)->Release();
    }

private:
    Interface* m_pointer = nullptr;
};

/// A string SAPI allocated, freed when it goes.
class ComString
{
public:
    ComString() = default;
    ~ComString() { ::CoTaskMemFree(m_text); }
    Q_DISABLE_COPY_MOVE(ComString)

    wchar_t** put() { return &m_text; }
    QString toString() const { return m_text ? QString::fromWCharArray(m_text) : QString(); }

private:
    wchar_t* m_text = nullptr;
};

using Request = TSpeechRequest;

/// What the program's side and the speaking thread share. Outlives the service while a hung
/// thread still holds it; the reports are emptied when the service goes.
struct Shared
{
    std::mutex Lock;                ///< guards the notes below, never held while reporting
    std::optional<Request> Waiting; ///< only the newest: a replaced one is never heard
    bool StopWanted = false;
    bool Quitting = false;
    /// Rings the speaking thread: a request, a stop, or leaving.
    HANDLE Wake = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    /// Set once the speaking thread has let go of the voice; leaving waits on it a moment at
    /// most.
    HANDLE Ended = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);

    TGuardedReports Reports;

    ~Shared()
    {
        for (const HANDLE event : {Wake, Ended}) {
            if (event)
                ::CloseHandle(event);
        }
    }
};

/// The Windows language (its primary part) of a code such as "el" or "pt-BR"; 0 if Windows does
/// not know it.
LANGID languageOf(const QString& code)
{
    QString name = code;
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    const LCID locale = ::LocaleNameToLCID(reinterpret_cast<const wchar_t*>(name.utf16()), 0);
    return locale ? LANGIDFROMLCID(locale) : 0;
}

/// The languages a voice's token names: hexadecimal language ids, separated by semicolons
/// ("409;9"). Empty when it names none.
QList<LANGID> languagesOf(ISpObjectToken& token)
{
    ComPtr<ISpDataKey> attributes;
    ComString value;
    if (FAILED(token.OpenKey(L"Attributes", attributes.put())) ||
        FAILED(attributes->GetStringValue(L"Language", value.put())))
        return {};
    QList<LANGID> languages;
    for (const QString& part : value.toString().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint language = part.trimmed().toUInt(&ok, 16);
        if (ok && language != 0 && language <= 0xFFFF)
            languages << LANGID(language);
    }
    return languages;
}

void clearEvent(SPEVENT& event)
{
    switch (event.elParamType) {
    case SPET_LPARAM_IS_POINTER:
    case SPET_LPARAM_IS_STRING:
        ::CoTaskMemFree(reinterpret_cast<void*>(event.lParam));
        break;
    case SPET_LPARAM_IS_TOKEN:
    case SPET_LPARAM_IS_OBJECT:
        if (event.lParam)
            reinterpret_cast<IUnknown*>(event.lParam)->Release();
        break;
    default:
        break;
    }
    event.lParam = 0;
}

/// Speaks on the service's thread, through one SAPI voice, made at the first request.
class Speaker
{
public:
    explicit Speaker(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}
    Q_DISABLE_COPY_MOVE(Speaker)

    void Run()
    {
        // Free threaded: the voice speaks on SAPI's own threads and tells of its end through an
        // event, so this thread pumps no messages.
        const HRESULT com = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        loop();
        // Leaving: what is being said stops, then the voice goes.
        if (m_voice)
            m_voice->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
        m_token.reset();
        m_voice.reset();
        if (SUCCEEDED(com))
            ::CoUninitialize();
        ::SetEvent(m_shared->Ended);
    }

private:
    void loop()
    {
        for (;;) {
            const HANDLE handles[] = {m_shared->Wake, m_voiceEvent};
            const DWORD count = m_voiceEvent ? 2 : 1;
            const DWORD timeout = (m_current && !m_voiceEvent) ? PollMs : INFINITE;
            ::WaitForMultipleObjects(count, handles, FALSE, timeout);
            std::optional<Request> request;
            bool stop = false;
            {
                const std::lock_guard guard(m_shared->Lock);
                if (m_shared->Quitting)
                    return;
                request = std::exchange(m_shared->Waiting, std::nullopt);
                stop = std::exchange(m_shared->StopWanted, false);
            }
            takeEnds();
            if (stop)
                cut();
            if (request)
                speak(*request);
        }
    }

    void speak(const Request& request)
    {
        if (!voice()) {
            m_shared->Reports.Failed(request.Id, TSpeechProblem::NoService);
            return;
        }
        if (request.Language != m_tokenLanguage || !m_token) {
            ComPtr<ISpObjectToken> token = voiceFor(request.Language);
            if (!token) {
                cut();
                m_shared->Reports.Failed(request.Id, TSpeechProblem::NoVoice);
                return;
            }
            // The voice changes between texts, never inside one.
            cut();
            if (FAILED(m_voice->SetVoice(token.get()))) {
                m_token.reset();
                m_shared->Reports.Failed(request.Id, TSpeechProblem::NoService);
                return;
            }
            m_token = std::move(token);
            m_tokenLanguage = request.Language;
        }
        // Plain text, whatever it holds: a text never changes how it is spoken.
        ULONG stream = 0;
        const HRESULT spoken =
            m_voice->Speak(reinterpret_cast<const wchar_t*>(request.Text.utf16()),
                           SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML, &stream);
        // What was being said has been cut by this request.
        finishCurrent();
        if (FAILED(spoken)) {
            m_shared->Reports.Failed(request.Id, TSpeechProblem::NoService);
            return;
        }
        m_current = request.Id;
        m_stream = stream;
    }

    /// The voice, made at the first request and asked again at the next one if it could not be.
    ISpVoice* voice()
    {
        if (m_voice)
            return m_voice.get();
        if (FAILED(::CoCreateInstance(__uuidof(SpVoice), nullptr, CLSCTX_ALL, __uuidof(ISpVoice),
                                      m_voice.putVoid())))
            return nullptr;
        const ULONGLONG ends = SPFEI(SPEI_END_INPUT_STREAM);
        if (SUCCEEDED(m_voice->SetInterest(ends, ends)) &&
            SUCCEEDED(m_voice->SetNotifyWin32Event()))
            m_voiceEvent = m_voice->GetNotifyEventHandle();
        return m_voice.get();
    }

    /// The voice for a language: the one the computer's settings chose if it speaks it, then one
    /// of the very region the code names, then one of any region.
    static ComPtr<ISpObjectToken> voiceFor(const QString& language)
    {
        ComPtr<ISpObjectToken> best;
        const LANGID wanted = languageOf(language);
        if (!wanted)
            return best;
        ComPtr<ISpObjectTokenCategory> category;
        ComPtr<IEnumSpObjectTokens> tokens;
        if (FAILED(::CoCreateInstance(__uuidof(SpObjectTokenCategory), nullptr, CLSCTX_ALL,
                                      __uuidof(ISpObjectTokenCategory), category.putVoid())) ||
            FAILED(category->SetId(SPCAT_VOICES, FALSE)) ||
            FAILED(category->EnumTokens(nullptr, nullptr, tokens.put())))
            return best;
        ComString defaultId;
        const QString chosen = SUCCEEDED(category->GetDefaultTokenId(defaultId.put()))
                                   ? defaultId.toString()
                                   : QString();
        int bestScore = 0;
        for (;;) {
            ComPtr<ISpObjectToken> token;
            ULONG fetched = 0;
            if (tokens->Next(1, token.put(), &fetched) != S_OK || fetched != 1)
                break;
            int score = 0;
            for (const LANGID spoken : languagesOf(*token.get())) {
                if (PRIMARYLANGID(spoken) == PRIMARYLANGID(wanted))
                    score = std::max(score, spoken == wanted ? 2 : 1);
            }
            if (score == 0)
                continue;
            ComString id;
            if (!chosen.isEmpty() && SUCCEEDED(token->GetId(id.put())) &&
                id.toString().compare(chosen, Qt::CaseInsensitive) == 0)
                score += 2;
            if (score > bestScore) {
                bestScore = score;
                best = std::move(token);
            }
        }
        return best;
    }

    /// The voice's reports since the last look: the end of the text being said.
    void takeEnds()
    {
        if (!m_voice)
            return;
        if (!m_voiceEvent) {
            // A voice that tells nothing is asked; one that cannot answer either has said what
            // it will say as far as the program can know.
            if (m_current && m_voice->WaitUntilDone(0) != S_FALSE)
                finishCurrent();
            return;
        }
        SPEVENT event{};
        ULONG fetched = 0;
        while (SUCCEEDED(m_voice->GetEvents(1, &event, &fetched)) && fetched == 1) {
            // The end of a cut text comes after the text that cut it began: not that one's.
            const bool ended =
                event.eEventId == SPEI_END_INPUT_STREAM && event.ulStreamNum == m_stream;
            clearEvent(event);
            if (ended)
                finishCurrent();
        }
    }

    /// Stops what is being said; it has been said as far as it went.
    void cut()
    {
        if (!m_current)
            return;
        m_voice->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
        finishCurrent();
    }

    void finishCurrent()
    {
        m_stream = 0;
        if (const quint64 id = std::exchange(m_current, 0))
            m_shared->Reports.Said(id);
    }

    std::shared_ptr<Shared> m_shared;
    ComPtr<ISpVoice> m_voice;
    HANDLE m_voiceEvent = nullptr; ///< the voice's own, closed with it
    ComPtr<ISpObjectToken> m_token;
    QString m_tokenLanguage;
    quint64 m_current = 0;
    ULONG m_stream = 0;
};

class SapiSpeechService final : public ISpeechService
{
public:
    explicit SapiSpeechService(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}
    Q_DISABLE_COPY_MOVE(SapiSpeechService)

    ~SapiSpeechService() override
    {
        m_shared->Reports.Clear();
        {
            const std::lock_guard guard(m_shared->Lock);
            m_shared->Waiting.reset();
            m_shared->Quitting = true;
        }
        ::SetEvent(m_shared->Wake);
        // A thread held by a voice that does not answer is left behind, never waited for.
        ::WaitForSingleObject(m_shared->Ended, DWORD(QuitWait.count()));
    }

    void Say(quint64 id, const QString& text, const QString& language) override
    {
        std::optional<Request> replaced;
        {
            const std::lock_guard guard(m_shared->Lock);
            replaced = std::exchange(m_shared->Waiting, Request{id, text, language});
        }
        ::SetEvent(m_shared->Wake);
        if (replaced)
            m_shared->Reports.Said(replaced->Id);
    }

    void Stop() override
    {
        std::optional<Request> dropped;
        {
            const std::lock_guard guard(m_shared->Lock);
            dropped = std::exchange(m_shared->Waiting, std::nullopt);
            m_shared->StopWanted = true;
        }
        ::SetEvent(m_shared->Wake);
        if (dropped)
            m_shared->Reports.Said(dropped->Id);
    }

private:
    std::shared_ptr<Shared> m_shared;
};

} // namespace

std::unique_ptr<ISpeechService> OpenSpeechService(TSpeechReports reports)
{
    auto shared = std::make_shared<Shared>();
    if (!shared->Wake || !shared->Ended)
        return nullptr;
    shared->Reports.Set(std::move(reports));
    try {
        std::thread([shared] { Speaker(shared).Run(); }).detach();
    } catch (const std::system_error&) {
        return nullptr;
    }
    return std::make_unique<SapiSpeechService>(std::move(shared));
}

} // namespace toolkit
