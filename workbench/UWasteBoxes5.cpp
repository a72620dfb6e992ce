#include "UWasteBoxes5.h"

#include "Services.h"
#include "UMatterials5.h"

using namespace toolkit;
using namespace std::placeholders;

TWastesBox::TWastesBox(QObject* owner) : TGraphicControl(owner)
{
    try {
        FImage = std::make_unique<TBitmap>();
        FImage->LoadFromResourceName(QStringLiteral("WASTEBOX5"));
        FImage->SetTransparent(true);
        SetHeight(FImage->Height());
        SetWidth(FImage->Width() / 2);
    } catch (const std::exception&) {
        Services::MessageBox().ShowMessage(QStringLiteral("WasteBox image not loaded"));
        FImage.reset();
        SetHeight(64);
        SetWidth(64);
    }
    SetHint(QStringLiteral("Κάδος απορριμάτων"));
    SetShowHint(true);
    m_hand.FMoving = false;

    OnMouseDown = std::bind(&TWastesBox::BoxMouseDown, this, _1, _2, _3, _4, _5);
    OnMouseMove = std::bind(&TWastesBox::BoxMouseMove, this, _1, _2, _3, _4);
    OnMouseUp = std::bind(&TWastesBox::BoxMouseUp, this, _1, _2, _3, _4, _5);
    OnDragOver = std::bind(&TWastesBox::BoxDragOver, this, _1, _2, _3, _4, _5, _6);
    OnDragDrop = std::bind(&TWastesBox::BoxDragDrop, this, _1, _2, _3, _4);
}

TWastesBox::~TWastesBox() = default;

QRect TWastesBox::closedLid() const
{
    return QRect(0, 0, FImage->Width() / 2, FImage->Height());
}

QRect TWastesBox::openLid() const
{
    const int half = FImage->Width() / 2;
    return QRect(half, 0, FImage->Width() - half, FImage->Height());
}

void TWastesBox::Paint()
{
    if (FImage)
        Canvas()->Draw(0, 0, *FImage);
    else
        Canvas()->Rectangle(ClientRect());
}

void TWastesBox::WMUser(TMessage& message)
{
    // What was thrown in is not counted or kept.
    Q_UNUSED(message);
}

void TWastesBox::BoxMouseDown(QObject*, TMouseButton button, TShiftState, int x, int y)
{
    if (button == TMouseButton::mbLeft)
        m_hand.Start(*this, x, y);
}

void TWastesBox::BoxMouseMove(QObject*, TShiftState, int x, int y)
{
    if (m_hand.FMoving)
        m_hand.Step(*this, x, y);
}

void TWastesBox::BoxMouseUp(QObject*, TMouseButton, TShiftState, int x, int y)
{
    // Any button's release ends the hand-move.
    if (!m_hand.FMoving)
        return;
    m_hand.FMoving = false;
    m_hand.Step(*this, x, y);
}

void TWastesBox::BoxDragOver(QObject*, QObject* source, int, int, TDragState state, bool& accept)
{
    const auto* sample = qobject_cast<TMatterial*>(source);
    accept = (sample && !sample->FCircuit) || qobject_cast<TTestCircuit*>(source);
    if (!accept || !FImage)
        return;
    Canvas()->CopyRect(ClientRect(), *FImage, openLid());
    if (state == TDragState::dsDragLeave)
        Canvas()->CopyRect(ClientRect(), *FImage, closedLid());
}

void TWastesBox::BoxDragDrop(QObject*, QObject*, int, int)
{
    if (FImage)
        Canvas()->CopyRect(ClientRect(), *FImage, closedLid());
}
