// SPDX-License-Identifier: GPL-3.0-or-later
#include "TDropPlaces.h"

#include "IOperable.h"
#include "TGraphicControl.h"
#include "TScrollBox.h"

namespace toolkit {

namespace {

// The control class does not derive from IOperable, so this is a cast across to a subclass's other
// base, and null when it has none.
IOperable* operable(TGraphicControl* control)
{
    return dynamic_cast<IOperable*>(control);
}

} // namespace

std::optional<QRect> TDropPlaces::PlaceOf(TGraphicControl* control)
{
    IOperable* object = operable(control);
    const std::optional<QRect> place = object ? object->DropPlace() : std::nullopt;
    if (!place)
        return std::nullopt;
    // A place may reach past the control: on one of 100 by 80, a place at (80, 60) of 40 by 40 is
    // cut to 20 by 20.
    const QRect onControl = *place & control->ClientRect();
    if (onControl.isEmpty())
        return std::nullopt;
    return onControl;
}

// The control must not be null.
QPoint TDropPlaces::Centre(TGraphicControl* control)
{
    const std::optional<QRect> place = PlaceOf(control);
    const QPoint client = place ? place->center() : control->ClientRect().center();
    return control->BoundsRect().topLeft() + client;
}

TGraphicControl* TDropPlaces::DiscardPlace() const
{
    const auto& controls = m_box.Controls();
    // The list runs from back to front, so it is walked in reverse to meet the front-most control
    // first.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        IOperable* object = operable(*it);
        if (m_box.Shows(*it) && object && object->Discards() && PlaceOf(*it))
            return *it;
    }
    return nullptr;
}

std::vector<QPointer<TGraphicControl>> TDropPlaces::For(const TGraphicControl* source) const
{
    std::vector<QPointer<TGraphicControl>> places;
    std::vector<QPointer<TGraphicControl>> discarding;
    const auto& controls = m_box.Controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        // PlaceOf() gives a place only for an IOperable, which is why the next line can use the
        // cast without a null test.
        if (*it == source || !m_box.Shows(*it) || !PlaceOf(*it))
            continue;
        (operable(*it)->Discards() ? discarding : places).emplace_back(*it);
    }
    // Both lists were filled front to back, and appending keeps that order within each.
    places.insert(places.end(), discarding.begin(), discarding.end());
    return places;
}

} // namespace toolkit
