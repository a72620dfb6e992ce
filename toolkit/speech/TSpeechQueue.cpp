// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSpeechQueue.h"

#include <algorithm>

namespace toolkit {

// Keeps utterances in arrival order: adding drops the waiting ones it covers, then trims the
// front, where Take also removes.
bool TSpeechQueue::Covers(const QString& topic, const QString& older)
{
    // Equality is ruled out first, so a matching prefix leaves a character to read; the slash
    // keeps "circuit/7" from covering "circuit/70".
    return topic.isEmpty() || older == topic ||
           (older.startsWith(topic) && older.at(topic.size()) == QLatin1Char('/'));
}

void TSpeechQueue::Add(TUtterance utterance)
{
    // Must precede the push, or the new utterance would cover and erase itself.
    std::erase_if(m_waiting, [&utterance](const TUtterance& waiting) {
        return Covers(utterance.Topic, waiting.Topic);
    });
    m_waiting.push_back(std::move(utterance));
    while (m_waiting.size() > Limit)
        m_waiting.pop_front();
}

std::optional<TUtterance> TSpeechQueue::Take()
{
    if (m_waiting.empty())
        return std::nullopt;
    TUtterance next = std::move(m_waiting.front());
    m_waiting.pop_front();
    return next;
}

} // namespace toolkit
