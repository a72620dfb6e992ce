// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IOperable.h"
#include "TBitmap.h"
#include "TGraphicControl.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

/// @brief What every object on the workbench does alike: its pictures with the 64 × 64
/// fallback, its painting, the hand-move with the left button, and the right-button drag that
/// ends in the bin. Each object says what it is to the keyboard and screen readers (IOperable),
/// the bin among them that what is dropped on it is thrown away.
class TBenchObject : public toolkit::TGraphicControl, public toolkit::IOperable
{
    Q_OBJECT

public:
    bool Moving() const { return FMoving; }

protected:
    explicit TBenchObject(QObject* owner);

    /// One picture of the program's resources, found by name; throws when there is none.
    static std::unique_ptr<toolkit::TBitmap> LoadPicture(const char* name);
    /// Runs @p load, which loads the pictures and sizes the object from its main picture. When
    /// that fails, shows @p failure, forgets @p mainPicture and makes the object 64 × 64.
    void LoadPictures(std::unique_ptr<toolkit::TBitmap>& mainPicture, const char* failure,
                      const std::function<void()>& load);
    /// Draws @p picture at the object's corner; without one, a white square with a black border.
    void PaintPicture(const toolkit::TBitmap* picture);

    /// Grabs the object at (x, y) of its client pixels and brings it to the front.
    void StartHandMove(int x, int y);
    /// Moves the object so that the grabbed point is at (x, y); returns how far it moved.
    QPoint HandMoveStep(int x, int y);
    /// Ends the hand-move under way with one last step; returns how far that step moved.
    QPoint EndHandMove(int x, int y);

    /// Starts a drag that waits for the threshold, and shows the focus frame.
    void StartRightDrag();
    /// Dropped on an object that throws away what it takes (the bin), the object tells it and is
    /// thrown away; otherwise the focus frame goes.
    void EndRightDrag(QObject* target);
    /// Throws the object away.
    virtual void Discard() { Free(); }

    int FGrabX = 0;
    int FGrabY = 0;
    bool FMoving = false;
};
