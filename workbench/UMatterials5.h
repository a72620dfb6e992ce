// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IBenchObserver.h"
#include "TBenchObject.h"
#include "TBitmap.h"

#include <memory>
#include <span>

class TMatterial;

/// @brief The test circuit: a battery, a lamp and a rocker switch wired in series through two
/// open contacts at its top edge, in which a material sample can be seated.
///
/// The lamp is lit exactly when the switch is closed and the seated sample lights it. The
/// circuit alone joins and parts itself and its sample: both ends change together.
class TTestCircuit : public TBenchObject
{
    Q_OBJECT

public:
    // Client pixels of the circuit, which are also the pixels of its picture.
    static constexpr toolkit::TRect SwitchRect{286, 70, 377, 100};
    static constexpr toolkit::TRect SwitchBodyRect{292, 77, 369, 136};
    static constexpr toolkit::TRect LampBaseRect{132, 124, 216, 182};
    static constexpr toolkit::TRect BatteryRect{1, 48, 81, 182};
    static constexpr toolkit::TRect ContactsRect{154, 0, 245, 30};
    /// Filled white before the circuit is drawn, so nothing behind shows through lamp or switch.
    static constexpr toolkit::TRect LampArea{129, 77, 218, 183};
    static constexpr toolkit::TRect SwitchArea{284, 63, 378, 137};
    static constexpr QPoint SwitchPlace{284, 63};
    static constexpr QPoint LampPlace{129, 77};
    static constexpr QPoint SeatPlace{160, 0};

    explicit TTestCircuit(QObject* owner);
    ~TTestCircuit() override;

    /// Seats a free @p sample across the free contacts: joins both ends, puts the sample in place
    /// and redraws the circuit with the lamp the sample gives. A sample already seated, here or
    /// in another circuit, or contacts already holding one, refuse it: false, and nothing changes.
    bool Seat(TMatterial& sample);
    /// Parts the seated sample from the circuit, both ends, and puts the lamp out; the sample
    /// stays where it lies.
    void Unseat();
    /// Marks whether a conducting sample bridges the contacts; redraws when that changes.
    void SetConductorIn(bool value);
    /// Composes the switch and lamp for the present state and shows the circuit at once.
    void DrawCircuit();

    bool SwitchOn() const { return FSwitchOn; }
    bool ConductorIn() const { return FConductorIn; }
    bool HasPicture() const { return FCircuitImage != nullptr; }
    TMatterial* Sample() const { return FSample; }
    /// Who hears of every redraw; none by default. The observer must outlive the circuit.
    void SetObserver(IBenchObserver* observer) { FObserver = observer; }

    // Switch, lamp and contacts in words; grabbed by the battery; Space is a click on the rocker;
    // the contacts take a drop.
    QString StateText() const override;
    std::optional<QPoint> HandMovePoint() const override;
    std::optional<QPoint> ClickPoint() const override;
    std::optional<QRect> DropPlace() const override { return ContactsRect.ToQRect(); }

protected:
    void Paint() override;
    void Discard() override;

private:
    void CircuitMouseDown(toolkit::TMouseButton button, int x, int y);
    void CircuitMouseMove(int x, int y);
    void CircuitMouseUp(toolkit::TMouseButton button, int x, int y);
    bool CircuitDragOver(QObject* source, int x, int y) const;
    void CircuitDragDrop(QObject* source);

    void composeCircuit();
    /// Moves the seated sample along with the circuit.
    void carrySample(QPoint moved);

    std::unique_ptr<toolkit::TBitmap> FCircuitImage;
    std::unique_ptr<toolkit::TBitmap> FLampOnImage;
    std::unique_ptr<toolkit::TBitmap> FLampOffImage;
    std::unique_ptr<toolkit::TBitmap> FSwitchOnImage;
    std::unique_ptr<toolkit::TBitmap> FSwitchOffImage;
    bool FSwitchOn = false;
    bool FConductorIn = false;
    TMatterial* FSample = nullptr;
    IBenchObserver* FObserver = nullptr;
};

/// @brief What tells one kind of sample from another: a row a kind, in the materials menu's
/// order. Changing which materials light the lamp is changing this table.
struct TSampleKind
{
    const char* Command;     ///< the materials menu command that puts one on the workbench
    const char* PictureName; ///< the picture its creator passes to the constructor
    const char* Hint;        ///< in UTF-8, in the program's own language
    bool LightsLamp;         ///< seated in a circuit whose switch is closed
    TMatterial* (*Create)(QObject* owner, const QString& pictureName);
};

/// The kinds, in the order of the materials menu.
std::span<const TSampleKind> SampleKinds();

/// @brief A strip of one material. Pupils move it by hand, seat it across a circuit's contacts
/// with a right-button drag, release it with a left click, or throw it away.
class TMatterial : public TBenchObject
{
    Q_OBJECT

public:
    ~TMatterial() override;

    const TSampleKind& Kind() const { return FKind; }
    bool LightsLamp() const { return FKind.LightsLamp; }
    /// The circuit in whose contacts the sample is seated; the circuit sets and clears it.
    TTestCircuit* Circuit() const { return FCircuit; }
    /// Where a released sample goes back to: its place at the end of its last hand-move.
    int RestLeft() const { return FRestLeft; }
    int RestTop() const { return FRestTop; }
    bool HasPicture() const { return FImage != nullptr; }

    // The material and whether it is seated, in words; moved by hand only while free; Space is
    // the click that releases a seated sample.
    QString StateText() const override;
    std::optional<QPoint> HandMovePoint() const override;
    std::optional<QPoint> ClickPoint() const override;

protected:
    TMatterial(QObject* owner, const QString& pictureName, const TSampleKind& kind);

    void Paint() override;
    void WMUser(toolkit::TMessage& message) override;

private:
    friend class TTestCircuit; // the pair's owner

    void SampleMouseDown(toolkit::TMouseButton button, int x, int y);
    void SampleMouseMove(int x, int y);
    void SampleMouseUp(toolkit::TMouseButton button, int x, int y);

    std::unique_ptr<toolkit::TBitmap> FImage;
    TTestCircuit* FCircuit = nullptr;
    int FRestLeft = 0;
    int FRestTop = 0;
    const TSampleKind& FKind;
};

/// The row of SampleKinds() whose Create is @p create.
const TSampleKind& SampleKindMadeBy(TMatterial* (*create)(QObject*, const QString&));

/// @brief One kind of sample: everything but its row of SampleKinds() is TMatterial's.
template <typename Self>
class TSampleOf : public TMatterial
{
public:
    TSampleOf(QObject* owner, const QString& pictureName)
        : TMatterial(owner, pictureName, SampleKindMadeBy(&Create))
    {
    }
    static TMatterial* Create(QObject* owner, const QString& pictureName)
    {
        return new Self(owner, pictureName);
    }
};

// clang-format off
class TAluminium final : public TSampleOf<TAluminium> { public: using TSampleOf::TSampleOf; };
class TIron final : public TSampleOf<TIron> { public: using TSampleOf::TSampleOf; };
class TCopper final : public TSampleOf<TCopper> { public: using TSampleOf::TSampleOf; };
class TPaper final : public TSampleOf<TPaper> { public: using TSampleOf::TSampleOf; };
class TZinc final : public TSampleOf<TZinc> { public: using TSampleOf::TSampleOf; };
class TGlass final : public TSampleOf<TGlass> { public: using TSampleOf::TSampleOf; };
class TCarbon final : public TSampleOf<TCarbon> { public: using TSampleOf::TSampleOf; };
class TWood final : public TSampleOf<TWood> { public: using TSampleOf::TSampleOf; };
// clang-format on
