// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <deque>
#include <optional>

namespace toolkit {

/// @brief One thing the voice is to say: @p Text, in @p Language, about @p Topic.
///
/// Topics are paths ("circuit/7/lamp"): a newer utterance replaces the older ones about its own
/// topic and everything under it, for they tell of a state that no longer holds. The empty topic
/// is above all others.
struct TUtterance
{
    QString Text;
    QString Topic;
    QString Language;
};

/// @brief What waits to be said, in order, and the rule of which newer speech makes older speech
/// stale. Knows nothing of the speaking itself.
class TSpeechQueue
{
public:
    /// Whether @p newer's topic @p topic covers @p older: the same, or one of its parts.
    static bool Covers(const QString& topic, const QString& older);

    /// Speech further behind than this is of no use to the pupil: the oldest goes.
    static constexpr std::size_t Limit = 6;

    /// Puts @p utterance last, taking out what it makes stale, and the oldest past the limit.
    void Add(TUtterance utterance);
    /// The next to say, taken out; none when all has been said.
    std::optional<TUtterance> Take();
    void Clear() { m_waiting.clear(); }
    bool Empty() const { return m_waiting.empty(); }

private:
    std::deque<TUtterance> m_waiting;
};

} // namespace toolkit
