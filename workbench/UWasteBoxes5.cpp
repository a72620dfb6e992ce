// SPDX-License-Identifier: GPL-3.0-or-later
#include "UWasteBoxes5.h"

#include "Language.h"
#include "UMatterials5.h"

using namespace toolkit;

// The bin is moved with the left button and takes drops, but never starts a drag itself, so it
// sets no OnEndDrag.
TWastesBox::TWastesBox(QObject* owner) : TBenchObject(owner)
{
    LoadPictures(FImage, QT_TRANSLATE_NOOP("TBenchObject", "WasteBox image not loaded"), [this] {
        FImage = LoadPicture("WASTEBOX5");
        FImage->SetTransparent(true);
        SetHeight(FImage->Height());
        // Half the picture's width, so that painting from the corner shows the left frame only: a
        // picture 128 wide gives a box of 64.
        SetWidth(FImage->Width() / 2);
    });
    SetHintText("TWastesBox", "Κάδος απορριμμάτων");
    SetShowHint(true);

    OnMouseDown = [this](QObject*, TMouseButton button, TShiftState, int x, int y) {
        BoxMouseDown(button, x, y);
    };
    OnMouseMove = [this](QObject*, TShiftState, int x, int y) { BoxMouseMove(x, y); };
    OnMouseUp = [this](QObject*, TMouseButton, TShiftState, int x, int y) { BoxMouseUp(x, y); };
    OnDragOver = [this](QObject*, QObject* source, int, int, TDragState state, bool& accept) {
        accept = BoxDragOver(source, state);
    };
    OnDragDrop = [this](QObject*, QObject*, int, int) { BoxDragDrop(); };
}

TWastesBox::~TWastesBox() = default;

// Dereferences FImage, as openLid does; callers must check first that the picture was loaded.
QRect TWastesBox::closedLid() const
{
    return QRect(0, 0, FImage->Width() / 2, FImage->Height());
}

QRect TWastesBox::openLid() const
{
    const int half = FImage->Width() / 2;
    // Takes the rest of the width, so an odd column goes to the open frame: 129 splits into 64 and
    // 65.
    return QRect(half, 0, FImage->Width() - half, FImage->Height());
}

void TWastesBox::Paint()
{
    PaintPicture(FImage.get());
}

void TWastesBox::WMUser(TMessage& message)
{
    // What was thrown in is not counted or kept.
    Q_UNUSED(message);
}

void TWastesBox::BoxMouseDown(TMouseButton button, int x, int y)
{
    if (button == TMouseButton::mbLeft)
        StartHandMove(x, y);
}

void TWastesBox::BoxMouseMove(int x, int y)
{
    if (FMoving)
        HandMoveStep(x, y);
}

void TWastesBox::BoxMouseUp(int x, int y)
{
    // Any button's release ends the hand-move.
    if (FMoving)
        EndHandMove(x, y);
}

bool TWastesBox::BoxDragOver(QObject* source, TDragState state)
{
    const auto* sample = qobject_cast<TMatterial*>(source);
    // A circuit is accepted with or without a strip in it; a seated strip on its own is refused.
    const bool accept = (sample && !sample->Circuit()) || qobject_cast<TTestCircuit*>(source);
    // Without a picture there is no lid to draw, but the answer still holds.
    if (!accept || !FImage)
        return accept;
    // Drawn straight onto the canvas and not remembered, so the next Paint shows the closed lid
    // again. On leaving, the closed frame is copied over the open one.
    Canvas()->CopyRect(ClientRect(), *FImage, openLid());
    if (state == TDragState::dsDragLeave)
        Canvas()->CopyRect(ClientRect(), *FImage, closedLid());
    return accept;
}

// Only shuts the lid. The dropped object discards itself in its own EndRightDrag, so nothing is
// freed here.
void TWastesBox::BoxDragDrop()
{
    if (FImage)
        Canvas()->CopyRect(ClientRect(), *FImage, closedLid());
}
