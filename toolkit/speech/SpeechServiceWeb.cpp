// SPDX-License-Identifier: GPL-3.0-or-later
// The system's speech in the browser: the page's speech synthesis (Web Speech), which speaks on
// the browser's own thread and tells its end through the page's events.

#include "SpeechService.h"

#include <emscripten.h>

namespace toolkit {

namespace {

/// The one service the page has; the browser's reports find it here.
TSpeechReports* liveReports = nullptr;

// clang-format off
/// Says @p text (UTF-8) with a voice of @p language, cutting what was being said. The browser may
/// list its voices only a moment after the page opened: the first request waits for the list, at
/// most a second and a half.
EM_JS(void, brenvik_say, (double id, const char* text, const char* language), {
    const said = (problem) => Module._brenvik_speech_answer(id, problem);
    const synthesis = globalThis.speechSynthesis;
    if (!synthesis || !globalThis.SpeechSynthesisUtterance) {
        said(1);
        return;
    }
    const words = UTF8ToString(text);
    const wanted = UTF8ToString(language).toLowerCase();
    const speak = () => {
        const voices = synthesis.getVoices();
        if (voices.length === 0) {
            said(1);
            return;
        }
        const ofLanguage = (voice) => voice.lang.toLowerCase().replace("_", "-");
        const voice = voices.find((v) => ofLanguage(v) === wanted) ||
                      voices.find((v) => ofLanguage(v).split("-")[0] === wanted.split("-")[0]);
        if (!voice) {
            said(2);
            return;
        }
        const utterance = new SpeechSynthesisUtterance(words);
        utterance.voice = voice;
        utterance.lang = voice.lang;
        let answered = false;
        const answer = (problem) => {
            if (!answered) {
                answered = true;
                said(problem);
            }
        };
        utterance.onend = () => answer(0);
        // Cut by a later request or by a stop: said, as far as it went.
        utterance.onerror = (event) => answer(event.error === "interrupted" ||
                                              event.error === "canceled" ? 0 :
                                              event.error === "language-unavailable" ||
                                              event.error === "voice-unavailable" ? 2 : 1);
        synthesis.cancel();
        synthesis.speak(utterance);
    };
    if (synthesis.getVoices().length > 0 || Module.brenvikVoicesAsked) {
        speak();
        return;
    }
    Module.brenvikVoicesAsked = true;
    let waited = false;
    const once = () => {
        if (!waited) {
            waited = true;
            speak();
        }
    };
    synthesis.addEventListener("voiceschanged", once, { once: true });
    setTimeout(once, 1500);
});

EM_JS(void, brenvik_stop_speaking, (), {
    if (globalThis.speechSynthesis)
        globalThis.speechSynthesis.cancel();
});
// clang-format on

class WebSpeechService final : public ISpeechService
{
public:
    explicit WebSpeechService(TSpeechReports reports) : m_reports(std::move(reports))
    {
        liveReports = &m_reports;
    }
    ~WebSpeechService() override
    {
        liveReports = nullptr;
        brenvik_stop_speaking();
    }
    Q_DISABLE_COPY_MOVE(WebSpeechService)

    void Say(quint64 id, const QString& text, const QString& language) override
    {
        brenvik_say(double(id), text.toUtf8().constData(), language.toUtf8().constData());
    }

    void Stop() override { brenvik_stop_speaking(); }

private:
    TSpeechReports m_reports;
};

} // namespace

std::unique_ptr<ISpeechService> OpenSpeechService(TSpeechReports reports)
{
    return std::make_unique<WebSpeechService>(std::move(reports));
}

} // namespace toolkit

/// The browser's answer to a request: 0 said, 1 no speech, 2 no voice for its language.
extern "C" EMSCRIPTEN_KEEPALIVE void brenvik_speech_answer(double id, int problem)
{
    using namespace toolkit;
    if (!liveReports)
        return;
    if (problem == 0) {
        if (liveReports->Said)
            liveReports->Said(quint64(id));
    } else if (liveReports->Failed) {
        liveReports->Failed(quint64(id),
                            problem == 2 ? TSpeechProblem::NoVoice : TSpeechProblem::NoService);
    }
}
