// SPDX-License-Identifier: GPL-3.0-or-later
#include "UMatterials5.h"

#include "Announcements.h"
#include "Language.h"
#include "Services.h"

#include <array>
#include <stdexcept>

using namespace toolkit;

// ---------------------------------------------------------------------------------------------
// TTestCircuit

TTestCircuit::TTestCircuit(QObject* owner) : TBenchObject(owner)
{
    // If one picture fails to load, LoadPictures drops only FCircuitImage; lamp and switch
    // pictures that loaded before the failure stay. The size is set last, once every picture is
    // there.
    LoadPictures(FCircuitImage, QT_TRANSLATE_NOOP("TBenchObject", "Images not loaded"), [this] {
        FCircuitImage = LoadPicture("TestCircuit5");
        FCircuitImage->SetTransparent(true);
        FLampOnImage = LoadPicture("LambOn5");
        FLampOffImage = LoadPicture("LambOff5");
        FSwitchOnImage = LoadPicture("SwitchOn5");
        FSwitchOffImage = LoadPicture("SwitchOff5");
        SetHeight(FCircuitImage->Height());
        SetWidth(FCircuitImage->Width());
    });
    SetHintText("TTestCircuit", "Κύκλωμα δοκιμών");
    SetShowHint(true);
    // Composed without DrawCircuit, so that building the circuit neither repaints nor announces
    // anything.
    composeCircuit();

    OnMouseDown = [this](QObject*, TMouseButton button, TShiftState, int x, int y) {
        CircuitMouseDown(button, x, y);
    };
    OnMouseMove = [this](QObject*, TShiftState, int x, int y) { CircuitMouseMove(x, y); };
    OnMouseUp = [this](QObject*, TMouseButton button, TShiftState, int x, int y) {
        CircuitMouseUp(button, x, y);
    };
    OnDragOver = [this](QObject*, QObject* source, int x, int y, TDragState, bool& accept) {
        accept = CircuitDragOver(source, x, y);
    };
    OnDragDrop = [this](QObject*, QObject* source, int, int) { CircuitDragDrop(source); };
    // The circuit plays both parts in drags: OnDragOver and OnDragDrop serve it as the target of a
    // strip, OnEndDrag as the thing dragged.
    OnEndDrag = [this](QObject*, QObject* target, int, int) { EndRightDrag(target); };
}

// Clears only the strip's link, leaving the strip itself alone. Unseat would redraw and notify the
// observer from a circuit that is being destroyed.
TTestCircuit::~TTestCircuit()
{
    if (FSample)
        FSample->FCircuit = nullptr;
}

bool TTestCircuit::Seat(TMatterial& sample)
{
    // Both ends are checked before either is written, so a refusal leaves the circuit and the
    // strip as they were.
    if (FSample || sample.FCircuit)
        return false;
    FSample = &sample;
    sample.FCircuit = this;
    sample.SetLeft(Left() + SeatPlace.x());
    sample.SetTop(Top() + SeatPlace.y());
    if (sample.LightsLamp())
        SetConductorIn(true);
    // A strip that does not light the lamp skips SetConductorIn, so this call is what shows and
    // announces its seating. After a conducting strip it draws the same state once more.
    DrawCircuit();
    return true;
}

void TTestCircuit::Unseat()
{
    if (!FSample)
        return;
    // Both links go before SetConductorIn, because the redraw it may cause reports FSample to the
    // observer and must find the contacts empty.
    FSample->FCircuit = nullptr;
    FSample = nullptr;
    SetConductorIn(false);
}

void TTestCircuit::SetConductorIn(bool value)
{
    if (value == FConductorIn)
        return;
    FConductorIn = value;
    DrawCircuit();
}

void TTestCircuit::composeCircuit()
{
    // Any of the five may be missing after a failed load, and the drawing below dereferences them
    // all.
    if (!FCircuitImage || !FSwitchOnImage || !FSwitchOffImage || !FLampOnImage || !FLampOffImage)
        return;
    // The switch and lamp are drawn into the circuit's own picture, which therefore carries the
    // state between paints. Both are drawn on every call, each over its previous look: closing the
    // switch with copper seated replaces the two "off" pictures, while with paper only the switch
    // looks different.
    FCircuitImage->Draw(SwitchPlace.x(), SwitchPlace.y(),
                        FSwitchOn ? *FSwitchOnImage : *FSwitchOffImage);
    FCircuitImage->Draw(LampPlace.x(), LampPlace.y(),
                        FSwitchOn && FConductorIn ? *FLampOnImage : *FLampOffImage);
}

void TTestCircuit::DrawCircuit()
{
    // The picture is brought up to date before it is repainted, and listeners are told last, when
    // fields and picture agree.
    composeCircuit();
    // Repainted in stacking order, so a strip lying on the circuit stays in sight.
    Repaint();
    AnnounceStateChange(this);
    if (FObserver)
        FObserver->CircuitShows(
            {FSample ? FSample->Kind().Command : nullptr, FSwitchOn, FSwitchOn && FConductorIn});
}

// Lamp and switch are worded from the same condition as the picture: copper seated with the switch
// open reads as switch open, lamp out, although FConductorIn is true.
QString TTestCircuit::StateText() const
{
    const bool lit = FSwitchOn && FConductorIn;
    //: What a screen reader says of the circuit: "Switch closed, lamp lit, on the contacts:
    //: Copper".
    return Tr("TTestCircuit", "Διακόπτης %1, λάμπα %2, στις επαφές: %3")
        .arg(FSwitchOn ? Tr("TTestCircuit", "κλειστός") : Tr("TTestCircuit", "ανοιχτός"),
             lit ? Tr("TTestCircuit", "αναμμένη") : Tr("TTestCircuit", "σβηστή"),
             FSample ? FSample->Hint() : Tr("TTestCircuit", "τίποτα"));
}

// Gives (5, 52), which CircuitMouseDown finds in BatteryRect and outside SwitchRect, so a left
// press there starts a hand-move.
std::optional<QPoint> TTestCircuit::HandMovePoint() const
{
    // Inside the battery, also within a picture-less circuit's square.
    return QPoint(BatteryRect.Left + 4, BatteryRect.Top + 4);
}

std::optional<QPoint> TTestCircuit::ClickPoint() const
{
    // Must fall within SwitchRect, the area where a left press flips the switch.
    return SwitchRect.ToQRect().center();
}

void TTestCircuit::Paint()
{
    // The white has to go down before the picture. Without a picture it is left out: LampArea
    // begins at x = 129, beyond the 64-pixel fallback square.
    if (FCircuitImage) {
        Canvas()->BrushColor = Qt::white;
        for (const TRect& area : {LampArea, SwitchArea})
            Canvas()->FillRect(area.ToQRect());
    }
    PaintPicture(FCircuitImage.get());
}

void TTestCircuit::Discard()
{
    // The strip goes first because its destructor calls Unseat on this circuit. Freeing the
    // circuit alone would leave the strip on the bench.
    if (FSample)
        FSample->Free();
    Free();
}

void TTestCircuit::CircuitMouseDown(TMouseButton button, int x, int y)
{
    if (button == TMouseButton::mbLeft) {
        // Tested before the switch body, which it overlaps: a press at (300, 90) is in both and
        // flips the switch, while one at (300, 120) is in the body only and moves the circuit.
        if (SwitchRect.Contains(x, y)) {
            FSwitchOn = !FSwitchOn;
            DrawCircuit();
            Services::Sound().PlaySync(QStringLiteral("Click.wav"));
        } else if (SwitchBodyRect.Contains(x, y) || LampBaseRect.Contains(x, y) ||
                   BatteryRect.Contains(x, y)) {
            StartHandMove(x, y);
        }
    } else if (button == TMouseButton::mbRight) {
        StartRightDrag();
    }
}

// Applies the step the circuit has just made, so the strip keeps its SeatPlace offset from the
// circuit's corner.
void TTestCircuit::carrySample(QPoint moved)
{
    if (FSample) {
        FSample->SetLeft(FSample->Left() + moved.x());
        FSample->SetTop(FSample->Top() + moved.y());
    }
}

void TTestCircuit::CircuitMouseMove(int x, int y)
{
    SetCursor(SwitchRect.Contains(x, y) ? crHandPoint : crDefault);
    if (FMoving)
        carrySample(HandMoveStep(x, y));
}

void TTestCircuit::CircuitMouseUp(TMouseButton button, int x, int y)
{
    // The last step can still move the circuit, so the strip must follow it too.
    if (button == TMouseButton::mbLeft && FMoving)
        carrySample(EndHandMove(x, y));
    // StartHandMove brought the circuit to the front; sending it back keeps it from covering
    // strips that lie on it. This happens on the release of any button.
    SendToBack();
}

bool TTestCircuit::CircuitDragOver(QObject* source, int x, int y) const
{
    // Asks the same as Seat, and also that the pointer be over the contacts: (200, 15) is
    // accepted, (200, 40) is not.
    const auto* sample = qobject_cast<TMatterial*>(source);
    return sample && !FSample && !sample->Circuit() && ContactsRect.Contains(x, y);
}

void TTestCircuit::CircuitDragDrop(QObject* source)
{
    if (auto* sample = qobject_cast<TMatterial*>(source))
        Seat(*sample);
}

// ---------------------------------------------------------------------------------------------
// TMatterial and its kinds

namespace {

// Samples keep references to these rows and TBenchNarrator compares their addresses, so the table
// must stay in place while samples exist. Create also serves as the key by which a class finds its
// row, so it must differ from row to row.
const std::array<TSampleKind, 8> Kinds{{
    // The materials' names, as the pupil hears and reads them on the bench.
    {"CMAluminum", "Aluminium5", QT_TRANSLATE_NOOP("TMatterial", "Αργίλιο"), true,
     &TAluminium::Create},
    {"CMIron", "Iron5", QT_TRANSLATE_NOOP("TMatterial", "Σίδηρος"), true, &TIron::Create},
    {"CMCopper", "Copper5", QT_TRANSLATE_NOOP("TMatterial", "Χαλκός"), true, &TCopper::Create},
    {"CMPaper", "Paper5", QT_TRANSLATE_NOOP("TMatterial", "Χαρτί"), false, &TPaper::Create},
    {"CMZinc", "Zinc5", QT_TRANSLATE_NOOP("TMatterial", "Ψευδάργυρος"), true, &TZinc::Create},
    {"CMGlass", "Glass5", QT_TRANSLATE_NOOP("TMatterial", "Γυαλί"), false, &TGlass::Create},
    {"CMCarbon", "Carbon5", QT_TRANSLATE_NOOP("TMatterial", "Γραφίτης"), false, &TCarbon::Create},
    {"CMWood", "Wood5", QT_TRANSLATE_NOOP("TMatterial", "Ξύλο"), false, &TWood::Create},
}};

} // namespace

std::span<const TSampleKind> SampleKinds()
{
    return Kinds;
}

// Each TSampleOf instantiation has a Create of its own, so its address identifies the class:
// TCopper's leads to the "CMCopper" row.
const TSampleKind& SampleKindMadeBy(TMatterial* (*create)(QObject*, const QString&))
{
    for (const TSampleKind& kind : Kinds) {
        if (kind.Create == create)
            return kind;
    }
    // A new sample class without a row fails here, while its constructor's arguments are being
    // worked out, before any part of the strip is built.
    throw std::logic_error("a sample kind without its row in the kinds table");
}

// The row is kept by reference and must outlive the strip. The picture is chosen by pictureName,
// not by the row's PictureName.
TMatterial::TMatterial(QObject* owner, const QString& pictureName, const TSampleKind& kind)
    : TBenchObject(owner), FKind(kind)
{
    LoadPictures(FImage, QT_TRANSLATE_NOOP("TBenchObject", "Matterial image not loaded"),
                 [this, &pictureName] {
                     // The bitmap exists before its resource is read, so a failed read leaves an
                     // empty one behind; LoadPictures then resets FImage, and HasPicture is false.
                     FImage = std::make_unique<TBitmap>();
                     FImage->LoadFromResourceName(pictureName);
                     FImage->SetTransparent(false);
                     SetHeight(FImage->Height());
                     SetWidth(FImage->Width());
                 });
    SetHintText("TMatterial", FKind.Hint);
    SetShowHint(true);

    OnMouseDown = [this](QObject*, TMouseButton button, TShiftState, int x, int y) {
        SampleMouseDown(button, x, y);
    };
    OnMouseMove = [this](QObject*, TShiftState, int x, int y) { SampleMouseMove(x, y); };
    OnMouseUp = [this](QObject*, TMouseButton button, TShiftState, int x, int y) {
        SampleMouseUp(button, x, y);
    };
    // A strip takes no drops, whatever is dragged over it.
    OnDragOver = [](QObject*, QObject*, int, int, TDragState, bool& accept) { accept = false; };
    OnEndDrag = [this](QObject*, QObject* target, int, int) { EndRightDrag(target); };
}

TMatterial::~TMatterial()
{
    // Freed while seated, the sample takes its place in the circuit with it.
    if (FCircuit)
        FCircuit->Unseat();
}

void TMatterial::Paint()
{
    PaintPicture(FImage.get());
}

void TMatterial::WMUser(TMessage& message)
{
    // Sent by the sample itself on its release, once its circuit has parted the pair.
    Q_UNUSED(message);
    SetLeft(FRestLeft);
    SetTop(FRestTop);
    // Announced after the move; by now StateText describes a free strip.
    AnnounceStateChange(this);
}

QString TMatterial::StateText() const
{
    //: What a screen reader says of a strip: "Sample: Copper, lying on the bench".
    return Tr("TMatterial", "Δείγμα: %1, %2")
        .arg(Hint(), FCircuit ? Tr("TMatterial", "στις επαφές ενός κυκλώματος")
                              : Tr("TMatterial", "ελεύθερο στον πάγκο"));
}

std::optional<QPoint> TMatterial::HandMovePoint() const
{
    // A left press on a seated sample releases it instead.
    if (FCircuit)
        return std::nullopt;
    return ClientRect().center();
}

// Complements HandMovePoint: a seated strip offers only a click, a free one only a hand-move,
// matching the two branches of SampleMouseDown.
std::optional<QPoint> TMatterial::ClickPoint() const
{
    // A click on a free sample would only record where it lies.
    if (!FCircuit)
        return std::nullopt;
    return ClientRect().center();
}

void TMatterial::SampleMouseDown(TMouseButton button, int x, int y)
{
    if (button == TMouseButton::mbLeft) {
        if (FCircuit) {
            // Unseat clears FCircuit, so it must not be used after this call. Parting comes first,
            // so that WMUser moves and announces a strip that is already free.
            FCircuit->Unseat();
            Perform(WM_USER, 0, 0);
        } else {
            StartHandMove(x, y);
        }
    } else if (button == TMouseButton::mbRight) {
        // A seated strip can start a drag as well, but both the circuit's contacts and the bin
        // refuse it while Circuit() is set.
        StartRightDrag();
    }
}

void TMatterial::SampleMouseMove(int x, int y)
{
    if (FMoving)
        HandMoveStep(x, y);
}

void TMatterial::SampleMouseUp(TMouseButton button, int x, int y)
{
    // The release that follows an unseating click arrives with FMoving false and must not touch
    // the rest place.
    if (button != TMouseButton::mbLeft || !FMoving)
        return;
    EndHandMove(x, y);
    // Read after the last step, and not changed by Seat. A strip left at (40, 300) and seated in a
    // circuit at (100, 50) lies at (260, 50); a click sends it back to (40, 300).
    FRestLeft = Left();
    FRestTop = Top();
}
