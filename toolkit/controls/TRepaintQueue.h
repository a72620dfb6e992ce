// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRegion>
#include <functional>

namespace toolkit {

/// @brief Gathers the invalid areas of a surface and has them repainted once the current event
/// has been handled, never during it.
///
/// Every call of Add posts one flush at most, also for an empty area: a change of geometry
/// outside the visible part still has consequences (the scroll range) that the flush settles.
class TRepaintQueue : public QObject
{
    Q_OBJECT

public:
    /// @p flush receives what was invalid (possibly nothing) when the queue is flushed.
    explicit TRepaintQueue(std::function<void(const QRegion&)> flush, QObject* parent = nullptr);

    void Add(const QRect& area);
    bool Pending() const { return !m_invalid.isEmpty(); }
    /// Hands over every pending area now; the event loop does this after each event.
    void Flush();
    /// Forgets the pending areas, for a picture that is painted whole anyway.
    void Clear() { m_invalid = QRegion(); }

protected:
    bool event(QEvent* event) override;

private:
    std::function<void(const QRegion&)> m_flush;
    QRegion m_invalid;
    bool m_posted = false;
};

} // namespace toolkit
