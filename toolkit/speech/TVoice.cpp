// SPDX-License-Identifier: GPL-3.0-or-later
#include "TVoice.h"

#include "Language.h"

#include <algorithm>

namespace toolkit {

namespace {

/// How long a request may go unanswered: time to start the service and say the text slowly.
int answerBoundMs(const QString& text)
{
    return std::min(3000 + 150 * int(text.size()), 20000);
}

} // namespace

TVoice::TVoice(TOpenService open, QObject* parent) : QObject(parent), m_open(std::move(open))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &TVoice::sendNext);
    m_answer.setSingleShot(true);
    connect(&m_answer, &QTimer::timeout, this, &TVoice::notAnswering);
}

TVoice::~TVoice()
{
    // The service goes first: once gone it reports nothing to a voice half taken down.
    m_service.reset();
}

void TVoice::SetOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    if (!on) {
        m_queue.Clear();
        m_settle.stop();
        m_answer.stop();
        if (m_current && m_service)
            m_service->Stop();
        m_current = 0;
    } else {
        // Heard or not, the next words tell again; until then nothing is known against it.
        m_silence = ensureService() ? TSilence::None : TSilence::NoService;
    }
    emit Changed();
}

bool TVoice::ensureService()
{
    if (!m_opened) {
        m_opened = true;
        // Reports come on the service's thread; each is taken to this one.
        TSpeechReports reports;
        reports.Said = [this](quint64 id) {
            QMetaObject::invokeMethod(
                this, [this, id] { said(id); }, Qt::QueuedConnection);
        };
        reports.Failed = [this](quint64 id, TSpeechProblem problem) {
            QMetaObject::invokeMethod(
                this, [this, id, problem] { failed(id, problem); }, Qt::QueuedConnection);
        };
        m_service = m_open(std::move(reports));
    }
    return m_service != nullptr;
}

void TVoice::Say(const QString& text, const QString& topic)
{
    if (!m_on || text.isEmpty())
        return;
    m_queue.Add({text, topic, CurrentDictionary().Language()});
    if (m_current && TSpeechQueue::Covers(topic, m_currentTopic))
        m_currentStale = true;
    m_settle.start();
}

void TVoice::sendNext()
{
    if (!m_on || (m_current && !m_currentStale))
        return;
    // Speech made stale has its newer word waiting: sending that cuts it.
    const std::optional<TUtterance> next = m_queue.Take();
    if (!next)
        return;
    if (!ensureService()) {
        m_queue.Clear();
        setSilence(TSilence::NoService);
        return;
    }
    m_current = ++m_lastId;
    m_currentTopic = next->Topic;
    m_currentStale = false;
    m_service->Say(m_current, next->Text, next->Language);
    m_answer.start(answerBoundMs(next->Text));
}

void TVoice::said(quint64 id)
{
    if (id != m_current)
        return;
    m_current = 0;
    m_answer.stop();
    setSilence(TSilence::None);
    sendNext();
}

void TVoice::failed(quint64 id, TSpeechProblem problem)
{
    if (id != m_current)
        return;
    m_current = 0;
    m_answer.stop();
    // What waits would fail the same way; the next thing said tries again.
    m_queue.Clear();
    setSilence(problem == TSpeechProblem::NoVoice ? TSilence::NoVoice : TSilence::NoService);
}

void TVoice::notAnswering()
{
    m_current = 0;
    m_queue.Clear();
    setSilence(TSilence::NotAnswering);
}

void TVoice::setSilence(TSilence silence)
{
    if (silence == m_silence)
        return;
    m_silence = silence;
    emit Changed();
}

} // namespace toolkit
