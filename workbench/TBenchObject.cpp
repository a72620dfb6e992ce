// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBenchObject.h"

#include "Language.h"
#include "Services.h"

using namespace toolkit;

namespace {

// Gives bench objects their shared picture loading, painting, hand-move and right-button drag. A
// hand-move runs through StartHandMove, HandMoveStep and EndHandMove, which share FMoving and the
// grab point; a right drag runs from StartRightDrag to EndRightDrag. Subclasses call these from
// their own mouse and drag handlers.
constexpr int FallbackSize = 64;

} // namespace

TBenchObject::TBenchObject(QObject* owner) : TGraphicControl(owner) {}

std::unique_ptr<TBitmap> TBenchObject::LoadPicture(const char* name)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromResourceName(QString::fromLatin1(name));
    return bitmap;
}

void TBenchObject::LoadPictures(std::unique_ptr<TBitmap>& mainPicture, const char* failure,
                                const std::function<void()>& load)
{
    try {
        load();
    } catch (const std::exception&) {
        Services::MessageBox().ShowMessage(Tr("TBenchObject", failure));
        mainPicture.reset();
        SetHeight(FallbackSize);
        SetWidth(FallbackSize);
    }
}

void TBenchObject::PaintPicture(const TBitmap* picture)
{
    if (picture)
        Canvas()->Draw(0, 0, *picture);
    else
        Canvas()->Rectangle(ClientRect());
}

void TBenchObject::StartHandMove(int x, int y)
{
    FMoving = true;
    BringToFront();
    FGrabX = x;
    FGrabY = y;
}

QPoint TBenchObject::HandMoveStep(int x, int y)
{
    // The pointer is in the object's own pixels: grabbed at (10, 10) and now at (13, 8), the
    // object moves by (3, -2).
    const QPoint moved(x - FGrabX, y - FGrabY);
    SetLeft(Left() + moved.x());
    SetTop(Top() + moved.y());
    return moved;
}

QPoint TBenchObject::EndHandMove(int x, int y)
{
    FMoving = false;
    return HandMoveStep(x, y);
}

void TBenchObject::StartRightDrag()
{
    BeginDrag(false);
    Canvas()->DrawFocusRect(ClientRect());
}

void TBenchObject::EndRightDrag(QObject* target)
{
    if (auto* bin = qobject_cast<TBenchObject*>(target); bin && bin->Discards()) {
        // The target is told before Discard, after which this object may be gone; a null target
        // fails the cast and takes the other branch.
        bin->Perform(WM_USER, 0, 0);
        Discard();
    } else {
        Canvas()->DrawFocusRect(ClientRect());
    }
}
