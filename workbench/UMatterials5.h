#pragma once

#include "IOperable.h"
#include "TBitmap.h"
#include "TGraphicControl.h"
#include "THandMove.h"

#include <memory>

class TMatterial;

/// @brief The test circuit: a battery, a lamp and a rocker switch wired in series through two
/// open contacts at its top edge, in which a material sample can be seated.
///
/// The lamp is lit exactly when the switch is closed and the seated sample conducts.
class TTestCircuit : public toolkit::TGraphicControl, public toolkit::IOperable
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

    /// Marks whether a conducting sample bridges the contacts; redraws when that changes.
    void SetConductorIn(bool value);
    /// Composes the switch and lamp for the present state and shows the circuit at once.
    void DrawCircuit();

    bool SwitchOn() const { return FSwitchOn; }
    bool ConductorIn() const { return FConductorIn; }
    bool Moving() const { return m_hand.FMoving; }
    bool HasPicture() const { return FCircuitImage != nullptr; }
    TMatterial* Sample() const { return FSample; }

    // Switch, lamp and contacts in words; grabbed by the battery; Space is a click on the rocker;
    // the contacts take a drop.
    QString StateText() const override;
    std::optional<QPoint> HandMovePoint() const override;
    std::optional<QPoint> ClickPoint() const override;
    std::optional<QRect> DropPlace() const override { return ContactsRect.ToQRect(); }

protected:
    void Paint() override;
    void WMUser(toolkit::TMessage& message) override;

private:
    friend class TMatterial; // a released sample clears FSample itself

    void CircuitMouseDown(QObject* sender, toolkit::TMouseButton button, toolkit::TShiftState shift,
                          int x, int y);
    void CircuitMouseMove(QObject* sender, toolkit::TShiftState shift, int x, int y);
    void CircuitMouseUp(QObject* sender, toolkit::TMouseButton button, toolkit::TShiftState shift,
                        int x, int y);
    void CircuitDragOver(QObject* sender, QObject* source, int x, int y, toolkit::TDragState state,
                         bool& accept);
    void CircuitDragDrop(QObject* sender, QObject* source, int x, int y);
    void CircuitEndDrag(QObject* sender, QObject* target, int x, int y);

    void composeCircuit();
    void moveStep(int x, int y);

    std::unique_ptr<toolkit::TBitmap> FCircuitImage;
    std::unique_ptr<toolkit::TBitmap> FLampOnImage;
    std::unique_ptr<toolkit::TBitmap> FLampOffImage;
    std::unique_ptr<toolkit::TBitmap> FSwitchOnImage;
    std::unique_ptr<toolkit::TBitmap> FSwitchOffImage;
    toolkit::THandMove m_hand;
    bool FSwitchOn = false;
    bool FConductorIn = false;
    TMatterial* FSample = nullptr;
};

/// @brief A strip of one material. Pupils move it by hand, seat it across a circuit's contacts
/// with a right-button drag, release it with a left click, or throw it away.
class TMatterial : public toolkit::TGraphicControl, public toolkit::IOperable
{
    Q_OBJECT

public:
    TMatterial(QObject* owner, const QString& pictureName);
    ~TMatterial() override;

    /// The circuit in whose contacts the sample is seated; set and cleared by the pair together.
    TTestCircuit* FCircuit = nullptr;
    /// Where a released sample goes back to: its place at the end of its last hand-move.
    int FRestLeft = 0;
    int FRestTop = 0;

    bool Moving() const { return m_hand.FMoving; }
    bool HasPicture() const { return FImage != nullptr; }

    // The material and whether it is seated, in words; moved by hand only while free; Space is
    // the click that releases a seated sample.
    QString StateText() const override;
    std::optional<QPoint> HandMovePoint() const override;
    std::optional<QPoint> ClickPoint() const override;

protected:
    void Paint() override;
    void WMUser(toolkit::TMessage& message) override;

private:
    void SampleMouseDown(QObject* sender, toolkit::TMouseButton button, toolkit::TShiftState shift,
                         int x, int y);
    void SampleMouseMove(QObject* sender, toolkit::TShiftState shift, int x, int y);
    void SampleMouseUp(QObject* sender, toolkit::TMouseButton button, toolkit::TShiftState shift,
                       int x, int y);
    void SampleDragOver(QObject* sender, QObject* source, int x, int y, toolkit::TDragState state,
                        bool& accept);
    void SampleEndDrag(QObject* sender, QObject* target, int x, int y);

    std::unique_ptr<toolkit::TBitmap> FImage;
    toolkit::THandMove m_hand;
};

// The eight kinds differ only in their picture, named by their creator, and their hint.

class TAluminium : public TMatterial
{
public:
    TAluminium(QObject* owner, const QString& pictureName);
};

class TIron : public TMatterial
{
public:
    TIron(QObject* owner, const QString& pictureName);
};

class TCopper : public TMatterial
{
public:
    TCopper(QObject* owner, const QString& pictureName);
};

class TPaper : public TMatterial
{
public:
    TPaper(QObject* owner, const QString& pictureName);
};

class TZinc : public TMatterial
{
public:
    TZinc(QObject* owner, const QString& pictureName);
};

class TGlass : public TMatterial
{
public:
    TGlass(QObject* owner, const QString& pictureName);
};

class TCarbon : public TMatterial
{
public:
    TCarbon(QObject* owner, const QString& pictureName);
};

class TWood : public TMatterial
{
public:
    TWood(QObject* owner, const QString& pictureName);
};
