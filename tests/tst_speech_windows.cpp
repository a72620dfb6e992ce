// SPDX-License-Identifier: GPL-3.0-or-later
// The system's speech on Windows, opened for real: SAPI as this computer has it (under Wine,
// Wine's own), and the system's screen reader flag.
#include "ScreenReader.h"
#include "SpeechService.h"

#include <QObject>
#include <QThread>
#include <QtTest>

#include <windows.h>

#include <sapi.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

using toolkit::TSpeechProblem;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// What "at once" means for a call the window makes.
constexpr auto CallBound = 50ms;
// A short text said to its end by a slow voice, or refused.
constexpr auto AnswerBound = 5s;
// Leaving waits a moment for the voice to let go, never longer.
constexpr auto LeaveBound = 1s;

QString answerName(std::optional<TSpeechProblem> problem)
{
    if (!problem)
        return QStringLiteral("Said");
    return *problem == TSpeechProblem::NoVoice ? QStringLiteral("Failed(NoVoice)")
                                               : QStringLiteral("Failed(NoService)");
}

/// What a service reported of each request, from whichever thread it reported on. Waited for
/// by looking: nothing of the suite's own may stand between a report and its check.
class Recorder
{
public:
    toolkit::TSpeechReports Reports()
    {
        return {[this](quint64 id) { record(id, std::nullopt); },
                [this](quint64 id, TSpeechProblem problem) { record(id, problem); }};
    }

    /// Every answer to @p id, once it has one or @p bound has passed.
    QStringList WaitFor(quint64 id, Clock::duration bound)
    {
        const auto deadline = Clock::now() + bound;
        for (;;) {
            if (QStringList answers = AnswersTo(id); !answers.isEmpty() || Clock::now() > deadline)
                return answers;
            std::this_thread::sleep_for(1ms);
        }
    }

    QStringList AnswersTo(quint64 id)
    {
        const std::lock_guard lock(m_mutex);
        return m_answers[id];
    }

    /// From now on the service is gone: whatever it reports is counted as late.
    void Close()
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
    }

    int Late()
    {
        const std::lock_guard lock(m_mutex);
        return m_late;
    }

private:
    void record(quint64 id, std::optional<TSpeechProblem> problem)
    {
        const std::lock_guard lock(m_mutex);
        if (m_closed)
            ++m_late;
        m_answers[id] << answerName(problem);
    }

    std::mutex m_mutex;
    std::map<quint64, QStringList> m_answers;
    bool m_closed = false;
    int m_late = 0;
};

/// Whether this computer's SAPI makes a voice at all, asked directly on a thread of its own:
/// what the service's answers are measured against. Asked once, after the cold start is timed.
bool sapiMakesVoices()
{
    static const bool makes = [] {
        bool made = false;
        std::thread([&made] {
            if (FAILED(::CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
                return;
            ISpVoice* voice = nullptr;
            if (SUCCEEDED(::CoCreateInstance(__uuidof(SpVoice), nullptr, CLSCTX_ALL,
                                             __uuidof(ISpVoice),
                                             reinterpret_cast<void**>(&voice)))) {
                made = true;
                voice->Release();
            }
            ::CoUninitialize();
        }).join();
        return made;
    }();
    return makes;
}

/// What a request for a language no voice speaks must be answered with here.
QString voicelessAnswer()
{
    return sapiMakesVoices() ? QStringLiteral("Failed(NoVoice)")
                             : QStringLiteral("Failed(NoService)");
}

/// Voices added to the computer's list for one test, each naming the given languages (none
/// when empty), removed again when it ends. Voices that SAPI lists but cannot load: enough to
/// see which one is chosen.
class AddedVoices
{
public:
    explicit AddedVoices(const QStringList& languages)
    {
        // Those of a run that was stopped halfway would be chosen too.
        removeAll();
        for (qsizetype i = 0; i < languages.size(); ++i) {
            const QString key = TokensKey + QStringLiteral("\\") + Prefix + QString::number(i);
            const QString attributes = key + QStringLiteral("\\Attributes");
            m_problem = createKey(attributes);
            if (m_problem)
                return;
            setValue(key, QString(), QStringLiteral("Brenvik test voice %1").arg(i));
            setValue(attributes, QStringLiteral("Name"),
                     QStringLiteral("Brenvik test voice %1").arg(i));
            if (!languages[i].isEmpty())
                setValue(attributes, QStringLiteral("Language"), languages[i]);
        }
    }
    ~AddedVoices() { removeAll(); }
    Q_DISABLE_COPY_MOVE(AddedVoices)

    /// Why the voices could not be added; 0 when they were.
    LSTATUS Problem() const { return m_problem; }

private:
    static inline const QString TokensKey =
        QStringLiteral("SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens");
    static inline const QString Prefix = QStringLiteral("BrenvikTestVoice");

    static void removeAll()
    {
        HKEY tokens = nullptr;
        if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, wide(TokensKey), 0, KEY_ALL_ACCESS, &tokens) !=
            ERROR_SUCCESS)
            return;
        QStringList ours;
        wchar_t name[256];
        DWORD size = std::size(name);
        for (DWORD i = 0; ::RegEnumKeyExW(tokens, i, name, &size, nullptr, nullptr, nullptr,
                                          nullptr) == ERROR_SUCCESS;
             ++i, size = std::size(name)) {
            if (const QString key = QString::fromWCharArray(name, int(size));
                key.startsWith(Prefix))
                ours << key;
        }
        for (const QString& key : ours)
            ::RegDeleteTreeW(tokens, wide(key));
        ::RegCloseKey(tokens);
    }
    static const wchar_t* wide(const QString& text)
    {
        return reinterpret_cast<const wchar_t*>(text.utf16());
    }
    static LSTATUS createKey(const QString& path)
    {
        HKEY key = nullptr;
        const LSTATUS status = ::RegCreateKeyExW(HKEY_LOCAL_MACHINE, wide(path), 0, nullptr, 0,
                                                 KEY_WRITE, nullptr, &key, nullptr);
        if (status == ERROR_SUCCESS)
            ::RegCloseKey(key);
        return status;
    }
    static void setValue(const QString& path, const QString& name, const QString& value)
    {
        ::RegSetKeyValueW(HKEY_LOCAL_MACHINE, wide(path), name.isEmpty() ? nullptr : wide(name),
                          REG_SZ, value.utf16(), DWORD((value.size() + 1) * sizeof(wchar_t)));
    }
    LSTATUS m_problem = ERROR_SUCCESS;
};

/// How long @p work took. Run here: one that hangs holds up the suite, which its runner's
/// time limit ends.
template <typename Work>
Clock::duration timeOf(Work work)
{
    const auto begun = Clock::now();
    work();
    return Clock::now() - begun;
}

qint64 milliseconds(Clock::duration duration)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

/// The system's screen reader flag, set for one test and put back after it.
class ScreenReaderFlag
{
public:
    explicit ScreenReaderFlag(bool running)
    {
        m_saved = ::SystemParametersInfoW(SPI_GETSCREENREADER, 0, &m_was, 0);
        m_set = m_saved &&
                ::SystemParametersInfoW(SPI_SETSCREENREADER, running ? TRUE : FALSE, nullptr, 0);
    }
    ~ScreenReaderFlag()
    {
        if (m_set)
            ::SystemParametersInfoW(SPI_SETSCREENREADER, m_was, nullptr, 0);
    }
    Q_DISABLE_COPY_MOVE(ScreenReaderFlag)

    bool IsSet() const { return m_set; }

private:
    BOOL m_was = FALSE;
    bool m_saved = false;
    bool m_set = false;
};

} // namespace

class TestSpeechWindows : public QObject
{
    Q_OBJECT

private slots:
    // First: it times the very first use of SAPI in this process.
    void callsReturnAtOnce();
    void answersEachRequest_data();
    void answersEachRequest();
    void choosesVoiceByLanguage_data();
    void choosesVoiceByLanguage();
    void burstAnswersEachAndSaysTheNewest();
    void leavingDoesNotWait_data();
    void leavingDoesNotWait();

    void screenReaderAnsweredLater_data();
    void screenReaderAnsweredLater();
    void screenReaderNotAnsweredAfterContextGone();
};

void TestSpeechWindows::callsReturnAtOnce()
{
    Recorder recorder;
    std::unique_ptr<toolkit::ISpeechService> service;
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"opening", [&] { service = toolkit::OpenSpeechService(recorder.Reports()); }},
        {"the first Say",
         [&] { service->Say(1, QStringLiteral("Η λάμπα ανάβει."), QStringLiteral("el")); }},
        {"a Say in another language",
         [&] { service->Say(2, QStringLiteral("The lamp is lit."), QStringLiteral("en")); }},
        {"Stop", [&] { service->Stop(); }},
        {"a Say after Stop",
         [&] { service->Say(3, QStringLiteral("Η λάμπα σβήνει."), QStringLiteral("el")); }},
    };
    for (const auto& [what, call] : calls) {
        const Clock::duration took = timeOf(call);
        QVERIFY2(
            took < CallBound,
            qPrintable(
                QStringLiteral("%1 took %2 ms").arg(QLatin1String(what)).arg(milliseconds(took))));
        QVERIFY(service);
    }
    for (quint64 id = 1; id <= 3; ++id)
        QCOMPARE(recorder.WaitFor(id, AnswerBound).size(), 1);
}

void TestSpeechWindows::answersEachRequest_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("voiceless");
    // Voices of the program's languages may or may not be installed; none is of Georgian, and
    // none of a code Windows does not know.
    QTest::newRow("Greek") << QStringLiteral("el") << false;
    QTest::newRow("English") << QStringLiteral("en") << false;
    QTest::newRow("Georgian") << QStringLiteral("ka") << true;
    QTest::newRow("unknown code") << QStringLiteral("xx") << true;
    QTest::newRow("no code") << QString() << true;
}

void TestSpeechWindows::answersEachRequest()
{
    QFETCH(QString, language);
    QFETCH(bool, voiceless);
    Recorder recorder;
    auto service = toolkit::OpenSpeechService(recorder.Reports());
    QVERIFY(service);
    service->Say(7, QStringLiteral("Αγωγός."), language);
    const QStringList answers = recorder.WaitFor(7, AnswerBound);
    QVERIFY2(!answers.isEmpty(), "not answered in time");
    if (voiceless)
        QCOMPARE(answers, QStringList{voicelessAnswer()});
    // Said by a voice of the language, or refused: for want of one, or by one that cannot speak.
    else if (!sapiMakesVoices())
        QCOMPARE(answers, QStringList{QStringLiteral("Failed(NoService)")});
    // Nothing more comes of it.
    QTest::qSleep(100);
    QCOMPARE(recorder.AnswersTo(7).size(), 1);
}

void TestSpeechWindows::choosesVoiceByLanguage_data()
{
    QTest::addColumn<QStringList>("voices"); // the languages each added voice names
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("found");
    // Arabic of Egypt for Arabic (Windows takes the code for Arabic of Saudi Arabia).
    QTest::newRow("another region")
        << QStringList{QStringLiteral("C01")} << QStringLiteral("ar") << true;
    QTest::newRow("second of its languages")
        << QStringList{QStringLiteral("409;41C")} << QStringLiteral("sq") << true;
    QTest::newRow("none of its languages")
        << QStringList{QStringLiteral("C01;41C")} << QStringLiteral("ka") << false;
    QTest::newRow("a voice naming no language")
        << QStringList{QString()} << QStringLiteral("ka") << false;
    QTest::newRow("a code Windows does not know")
        << QStringList{QStringLiteral("C01")} << QStringLiteral("xx") << false;
}

void TestSpeechWindows::choosesVoiceByLanguage()
{
    QFETCH(QStringList, voices);
    QFETCH(QString, language);
    QFETCH(bool, found);
    if (!sapiMakesVoices())
        QSKIP("no SAPI here (CoCreateInstance of SpVoice fails, as in a Wine without sapi.dll): "
              "no voice to choose");
    const AddedVoices added(voices);
    if (added.Problem())
        QSKIP(qPrintable(QStringLiteral("cannot add voices to the computer's list (error %1): "
                                        "needs an administrator")
                             .arg(added.Problem())));
    Recorder recorder;
    auto service = toolkit::OpenSpeechService(recorder.Reports());
    QVERIFY(service);
    service->Say(1, QStringLiteral("Αγωγός."), language);
    const QStringList answers = recorder.WaitFor(1, AnswerBound);
    QCOMPARE(answers.size(), 1);
    // The added voices cannot speak: a chosen one is said, or refused for itself, not for
    // want of a voice.
    if (found)
        QVERIFY2(answers.first() != QLatin1String("Failed(NoVoice)"), "no voice found");
    else
        QCOMPARE(answers.first(), QStringLiteral("Failed(NoVoice)"));
}

void TestSpeechWindows::burstAnswersEachAndSaysTheNewest()
{
    constexpr quint64 Count = 20;
    Recorder recorder;
    auto service = toolkit::OpenSpeechService(recorder.Reports());
    QVERIFY(service);
    // At once after opening, while the voice is still being made: most of them wait, and each
    // is replaced by the next. A stop now and then drops the one waiting then.
    for (quint64 id = 1; id <= Count; ++id) {
        service->Say(id, QStringLiteral("Λέξη %1.").arg(id), QStringLiteral("ka"));
        if (id % 5 == 0 && id < Count)
            service->Stop();
    }
    QCOMPARE(recorder.WaitFor(Count, AnswerBound), QStringList{voicelessAnswer()});
    QTest::qSleep(100);
    int replaced = 0;
    for (quint64 id = 1; id < Count; ++id) {
        const QStringList answers = recorder.AnswersTo(id);
        QVERIFY2(answers.size() == 1,
                 qPrintable(QStringLiteral("request %1: %2").arg(id).arg(answers.join(' '))));
        if (answers.first() == QLatin1String("Said"))
            ++replaced;
        else
            QCOMPARE(answers.first(), voicelessAnswer());
    }
    // Kept, every one would have been refused in its turn.
    QVERIFY2(replaced > 0, "no request was replaced by a newer one");
}

void TestSpeechWindows::leavingDoesNotWait_data()
{
    QTest::addColumn<int>("pauseMs");
    QTest::newRow("right after a request") << 0;
    // Under way on the speaking thread: what it finds now must not be told.
    QTest::newRow("while the voice is being made") << 1;
    QTest::newRow("while saying a long text") << 300;
}

void TestSpeechWindows::leavingDoesNotWait()
{
    QFETCH(int, pauseMs);
    Recorder recorder;
    auto service = toolkit::OpenSpeechService(recorder.Reports());
    QVERIFY(service);
    QString text;
    for (int i = 0; i < 20; ++i)
        text += QStringLiteral("The lamp lights when the circuit is closed by a conductor. ");
    service->Say(1, text, QStringLiteral("en"));
    QTest::qSleep(pauseMs);
    const Clock::duration took = timeOf([&] { service.reset(); });
    recorder.Close();
    QVERIFY2(took < LeaveBound,
             qPrintable(QStringLiteral("leaving took %1 ms").arg(milliseconds(took))));
    // Once gone, it tells nothing more: whoever received its reports may be gone too.
    QTest::qSleep(300);
    QCOMPARE(recorder.Late(), 0);
}

void TestSpeechWindows::screenReaderAnsweredLater_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("fromAnotherThread");
    QTest::newRow("none runs") << false << false;
    QTest::newRow("one runs") << true << false;
    QTest::newRow("one runs, asked from another thread") << true << true;
}

void TestSpeechWindows::screenReaderAnsweredLater()
{
    QFETCH(bool, running);
    QFETCH(bool, fromAnotherThread);
    const ScreenReaderFlag flag(running);
    if (!flag.IsSet())
        QSKIP("the system's screen reader flag cannot be set here (SPI_SETSCREENREADER)");
    QObject context;
    std::optional<bool> answer;
    QThread* answeredOn = nullptr;
    auto ask = [&] {
        toolkit::AskWhetherScreenReaderRuns(&context, [&](bool runs) {
            answer = runs;
            answeredOn = QThread::currentThread();
        });
    };
    if (fromAnotherThread)
        std::thread(ask).join();
    else
        ask();
    // Never from inside the question.
    QVERIFY(!answer);
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 2000);
    QCOMPARE(*answer, running);
    QCOMPARE(answeredOn, context.thread());
}

void TestSpeechWindows::screenReaderNotAnsweredAfterContextGone()
{
    auto* context = new QObject;
    bool answered = false;
    toolkit::AskWhetherScreenReaderRuns(context, [&answered](bool) { answered = true; });
    delete context;
    QTest::qWait(200);
    QVERIFY(!answered);
}

QTEST_GUILESS_MAIN(TestSpeechWindows)
#include "tst_speech_windows.moc"
