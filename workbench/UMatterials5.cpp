#include "UMatterials5.h"

#include "Services.h"
#include "TAccessible.h"
#include "UWasteBoxes5.h"

using namespace toolkit;
using namespace std::placeholders;

namespace {

std::unique_ptr<TBitmap> loadPicture(const char* name)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromResourceName(QString::fromLatin1(name));
    return bitmap;
}

bool isConductor(const TMatterial* sample)
{
    return dynamic_cast<const TAluminium*>(sample) || dynamic_cast<const TIron*>(sample) ||
           dynamic_cast<const TCopper*>(sample) || dynamic_cast<const TZinc*>(sample);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TTestCircuit

TTestCircuit::TTestCircuit(QObject* owner) : TGraphicControl(owner)
{
    try {
        FCircuitImage = loadPicture("TestCircuit5");
        FCircuitImage->SetTransparent(true);
        FLampOnImage = loadPicture("LambOn5");
        FLampOffImage = loadPicture("LambOff5");
        FSwitchOnImage = loadPicture("SwitchOn5");
        FSwitchOffImage = loadPicture("SwitchOff5");
        SetHeight(FCircuitImage->Height());
        SetWidth(FCircuitImage->Width());
    } catch (const std::exception&) {
        Services::MessageBox().ShowMessage(QStringLiteral("Images not loaded"));
        FCircuitImage.reset();
        SetHeight(64);
        SetWidth(64);
    }
    SetHint(QStringLiteral("Κύκλωμα δοκιμών"));
    SetShowHint(true);
    FSample = nullptr;
    m_hand.FMoving = false;
    FSwitchOn = false;
    SetConductorIn(false);
    composeCircuit();

    OnMouseDown = std::bind(&TTestCircuit::CircuitMouseDown, this, _1, _2, _3, _4, _5);
    OnMouseMove = std::bind(&TTestCircuit::CircuitMouseMove, this, _1, _2, _3, _4);
    OnMouseUp = std::bind(&TTestCircuit::CircuitMouseUp, this, _1, _2, _3, _4, _5);
    OnDragOver = std::bind(&TTestCircuit::CircuitDragOver, this, _1, _2, _3, _4, _5, _6);
    OnDragDrop = std::bind(&TTestCircuit::CircuitDragDrop, this, _1, _2, _3, _4);
    OnEndDrag = std::bind(&TTestCircuit::CircuitEndDrag, this, _1, _2, _3, _4);
}

TTestCircuit::~TTestCircuit() = default;

void TTestCircuit::SetConductorIn(bool value)
{
    if (value == FConductorIn)
        return;
    FConductorIn = value;
    DrawCircuit();
}

void TTestCircuit::composeCircuit()
{
    if (!FCircuitImage || !FSwitchOnImage || !FSwitchOffImage || !FLampOnImage || !FLampOffImage)
        return;
    FCircuitImage->Draw(SwitchPlace.x(), SwitchPlace.y(),
                        FSwitchOn ? *FSwitchOnImage : *FSwitchOffImage);
    FCircuitImage->Draw(LampPlace.x(), LampPlace.y(),
                        FSwitchOn && FConductorIn ? *FLampOnImage : *FLampOffImage);
}

void TTestCircuit::DrawCircuit()
{
    composeCircuit();
    // Repainted in stacking order, so a strip lying on the circuit stays in sight.
    Repaint();
    AnnounceStateChange(this);
}

QString TTestCircuit::StateText() const
{
    const bool lit = FSwitchOn && FConductorIn;
    return QStringLiteral("Διακόπτης %1, λάμπα %2, στις επαφές: %3")
        .arg(FSwitchOn ? QStringLiteral("κλειστός") : QStringLiteral("ανοιχτός"),
             lit ? QStringLiteral("αναμμένη") : QStringLiteral("σβηστή"),
             FSample ? FSample->Hint() : QStringLiteral("τίποτα"));
}

std::optional<QPoint> TTestCircuit::HandMovePoint() const
{
    // Inside the battery, also within a picture-less circuit's square.
    return QPoint(BatteryRect.Left + 4, BatteryRect.Top + 4);
}

std::optional<QPoint> TTestCircuit::ClickPoint() const
{
    return SwitchRect.ToQRect().center();
}

void TTestCircuit::Paint()
{
    if (!FCircuitImage) {
        Canvas()->Rectangle(ClientRect());
        return;
    }
    Canvas()->BrushColor = Qt::white;
    for (const TRect& area : {LampArea, SwitchArea})
        Canvas()->FillRect(area.ToQRect());
    Canvas()->Draw(0, 0, *FCircuitImage);
}

void TTestCircuit::WMUser(TMessage& message)
{
    Q_UNUSED(message);
    FSample = nullptr;
    SetConductorIn(false);
}

void TTestCircuit::CircuitMouseDown(QObject*, TMouseButton button, TShiftState, int x, int y)
{
    if (button == TMouseButton::mbLeft) {
        if (SwitchRect.Contains(x, y)) {
            FSwitchOn = !FSwitchOn;
            DrawCircuit();
            Services::Sound().PlaySync(QStringLiteral("Click.wav"));
        } else if (SwitchBodyRect.Contains(x, y) || LampBaseRect.Contains(x, y) ||
                   BatteryRect.Contains(x, y)) {
            m_hand.Start(*this, x, y);
        }
    } else if (button == TMouseButton::mbRight) {
        BeginDrag(false);
        Canvas()->DrawFocusRect(ClientRect());
    }
}

void TTestCircuit::moveStep(int x, int y)
{
    const QPoint moved = m_hand.Step(*this, x, y);
    if (FSample) {
        FSample->SetLeft(FSample->Left() + moved.x());
        FSample->SetTop(FSample->Top() + moved.y());
    }
}

void TTestCircuit::CircuitMouseMove(QObject*, TShiftState, int x, int y)
{
    SetCursor(SwitchRect.Contains(x, y) ? crHandPoint : crDefault);
    if (m_hand.FMoving)
        moveStep(x, y);
}

void TTestCircuit::CircuitMouseUp(QObject*, TMouseButton button, TShiftState, int x, int y)
{
    if (button == TMouseButton::mbLeft && m_hand.FMoving) {
        m_hand.FMoving = false;
        moveStep(x, y);
    }
    SendToBack();
}

void TTestCircuit::CircuitDragOver(QObject*, QObject* source, int x, int y, TDragState,
                                   bool& accept)
{
    auto* sample = qobject_cast<TMatterial*>(source);
    accept = sample && !FSample && !sample->FCircuit && ContactsRect.Contains(x, y);
}

void TTestCircuit::CircuitDragDrop(QObject*, QObject* source, int, int)
{
    auto* sample = qobject_cast<TMatterial*>(source);
    if (!sample)
        return;
    FSample = sample;
    sample->FCircuit = this;
    sample->SetLeft(Left() + SeatPlace.x());
    sample->SetTop(Top() + SeatPlace.y());
    if (isConductor(sample))
        SetConductorIn(true);
    DrawCircuit();
}

void TTestCircuit::CircuitEndDrag(QObject*, QObject* target, int, int)
{
    if (auto* box = qobject_cast<TWastesBox*>(target)) {
        box->Perform(WM_USER, 0, 0);
        if (FSample) {
            FSample->Free();
            FSample = nullptr;
        }
        Free();
    } else {
        Canvas()->DrawFocusRect(ClientRect());
    }
}

// ---------------------------------------------------------------------------------------------
// TMatterial

TMatterial::TMatterial(QObject* owner, const QString& pictureName) : TGraphicControl(owner)
{
    try {
        FImage = std::make_unique<TBitmap>();
        FImage->LoadFromResourceName(pictureName);
        FImage->SetTransparent(false);
        SetHeight(FImage->Height());
        SetWidth(FImage->Width());
    } catch (const std::exception&) {
        Services::MessageBox().ShowMessage(QStringLiteral("Matterial image not loaded"));
        FImage.reset();
        SetHeight(64);
        SetWidth(64);
    }
    SetShowHint(true);
    FCircuit = nullptr;
    m_hand.FMoving = false;

    OnMouseDown = std::bind(&TMatterial::SampleMouseDown, this, _1, _2, _3, _4, _5);
    OnMouseMove = std::bind(&TMatterial::SampleMouseMove, this, _1, _2, _3, _4);
    OnMouseUp = std::bind(&TMatterial::SampleMouseUp, this, _1, _2, _3, _4, _5);
    OnDragOver = std::bind(&TMatterial::SampleDragOver, this, _1, _2, _3, _4, _5, _6);
    OnEndDrag = std::bind(&TMatterial::SampleEndDrag, this, _1, _2, _3, _4);
}

TMatterial::~TMatterial() = default;

void TMatterial::Paint()
{
    if (FImage)
        Canvas()->Draw(0, 0, *FImage);
    else
        Canvas()->Rectangle(ClientRect());
}

void TMatterial::WMUser(TMessage& message)
{
    Q_UNUSED(message);
    SetLeft(FRestLeft);
    SetTop(FRestTop);
    FCircuit = nullptr;
    AnnounceStateChange(this);
}

QString TMatterial::StateText() const
{
    return QStringLiteral("Δείγμα: %1, %2")
        .arg(Hint(), FCircuit ? QStringLiteral("στις επαφές ενός κυκλώματος")
                              : QStringLiteral("ελεύθερο στον πάγκο"));
}

std::optional<QPoint> TMatterial::HandMovePoint() const
{
    // A left press on a seated sample releases it instead.
    if (FCircuit)
        return std::nullopt;
    return ClientRect().center();
}

std::optional<QPoint> TMatterial::ClickPoint() const
{
    // A click on a free sample would only record where it lies.
    if (!FCircuit)
        return std::nullopt;
    return ClientRect().center();
}

void TMatterial::SampleMouseDown(QObject*, TMouseButton button, TShiftState, int x, int y)
{
    if (button == TMouseButton::mbLeft) {
        if (FCircuit) {
            FCircuit->SetConductorIn(false);
            FCircuit->FSample = nullptr;
            Perform(WM_USER, 0, 0);
        } else {
            m_hand.Start(*this, x, y);
        }
    } else if (button == TMouseButton::mbRight) {
        BeginDrag(false);
        Canvas()->DrawFocusRect(ClientRect());
    }
}

void TMatterial::SampleMouseMove(QObject*, TShiftState, int x, int y)
{
    if (m_hand.FMoving)
        m_hand.Step(*this, x, y);
}

void TMatterial::SampleMouseUp(QObject*, TMouseButton button, TShiftState, int x, int y)
{
    if (button != TMouseButton::mbLeft || !m_hand.FMoving)
        return;
    m_hand.FMoving = false;
    m_hand.Step(*this, x, y);
    FRestLeft = Left();
    FRestTop = Top();
}

void TMatterial::SampleDragOver(QObject*, QObject*, int, int, TDragState, bool& accept)
{
    accept = false;
}

void TMatterial::SampleEndDrag(QObject*, QObject* target, int, int)
{
    if (auto* box = qobject_cast<TWastesBox*>(target)) {
        box->Perform(WM_USER, 0, 0);
        Free();
    } else {
        Canvas()->DrawFocusRect(ClientRect());
    }
}

// ---------------------------------------------------------------------------------------------
// The sample kinds

TAluminium::TAluminium(QObject* owner, const QString& pictureName) : TMatterial(owner, pictureName)
{
    SetHint(QStringLiteral("Αργίλιο"));
}

TIron::TIron(QObject* owner, const QString& pictureName) : TMatterial(owner, pictureName)
{
    SetHint(QStringLiteral("Σίδηρος"));
}

TCopper::TCopper(QObject* owner, const QString& pictureName) : TMatterial(owner, pictureName)
{
    SetHint(QStringLiteral("Χαλκός"));
}

TPaper::TPaper(QObject* owner, const QString& pictureName) : TMatterial(owner, pictureName)
{
    SetHint(QStringLiteral("Χαρτί"));
}

TZinc::TZinc(QObject* owner, const QString& pictureName) : TMatterial(owner, pictureName)
{
    SetHint(QStringLiteral("Ψευδάργυρος"));
}

TGlass::TGlass(QObject* owner, const QString& pictureName) : TMatterial(owner, pictureName)
{
    SetHint(QStringLiteral("Γυαλί"));
}

TCarbon::TCarbon(QObject* owner, const QString& pictureName) : TMatterial(owner, pictureName)
{
    SetHint(QStringLiteral("Γραφίτης"));
}

TWood::TWood(QObject* owner, const QString& pictureName) : TMatterial(owner, pictureName)
{
    SetHint(QStringLiteral("Ξύλο"));
}
