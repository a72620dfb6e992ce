// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Announcements.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAccessibleInterface;
class QWidget;

namespace toolkit {

/// @brief Says the name of what the pointer rests on, a finger touches or the keyboard's focus
/// reaches, once per arrival: a button's or an object's hint, a field's label and its value.
///
/// It reads names as a screen reader does, from the accessible objects, and hears the whole
/// application while it lives; it costs nothing once gone.
class TNameSpeaker final : public QObject, private IAnnouncer
{
public:
    using TSay = std::function<void(const QString& text)>;

    explicit TNameSpeaker(TSay say, QObject* parent = nullptr);
    ~TNameSpeaker() override;
    Q_DISABLE_COPY(TNameSpeaker)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The pointer or a finger at @p globalPos over @p widget; said when it is a new arrival.
    void reached(QWidget* widget, QPoint globalPos, bool sayNow);
    void focused(QWidget* widget);

    // The bench's own focus, which moves among its objects without Qt's.
    void Focused(TGraphicControl* control) override;
    void Added(TGraphicControl*) override {}
    void Removed(TGraphicControl*) override {}
    void StateChanged(TGraphicControl*) override {}
    void Moved(TGraphicControl*) override {}
    void Renamed(TGraphicControl*) override {}

    TSay m_say;
    QPointer<QObject> m_pointed; ///< what the pointer or finger last reached
    QPointer<QObject> m_focused; ///< what the focus last reached
};

} // namespace toolkit
