// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TBenchObject.h"
#include "TBitmap.h"

#include <memory>

/// @brief The bin: it opens its lid while a circuit or a free sample is dragged over it; what is
/// dropped on it discards itself.
///
/// Its picture holds two frames side by side, the closed lid on the left and the open lid on the
/// right; the box is one frame wide, so painting always shows the closed lid.
class TWastesBox : public TBenchObject
{
    Q_OBJECT

public:
    explicit TWastesBox(QObject* owner);
    ~TWastesBox() override;

    bool HasPicture() const { return FImage != nullptr; }

    // Moved by hand from anywhere; the whole box takes drops, and what it takes is thrown away.
    QString StateText() const override { return QString(); }
    std::optional<QPoint> HandMovePoint() const override { return ClientRect().center(); }
    std::optional<QRect> DropPlace() const override { return ClientRect(); }
    bool Discards() const override { return true; }

protected:
    void Paint() override;
    void WMUser(toolkit::TMessage& message) override;

private:
    void BoxMouseDown(toolkit::TMouseButton button, int x, int y);
    void BoxMouseMove(int x, int y);
    void BoxMouseUp(int x, int y);
    bool BoxDragOver(QObject* source, toolkit::TDragState state);
    void BoxDragDrop();

    QRect closedLid() const;
    QRect openLid() const;

    std::unique_ptr<toolkit::TBitmap> FImage;
};
