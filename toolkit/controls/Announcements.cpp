// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcements.h"

namespace toolkit {

namespace {

IAnnouncer*& announcer()
{
    static IAnnouncer* installed = nullptr;
    return installed;
}

template <typename Tell>
void tell(TGraphicControl* control, Tell&& what)
{
    if (IAnnouncer* listener = announcer(); listener && control)
        what(*listener, control);
}

} // namespace

void SetAnnouncer(IAnnouncer* listener)
{
    announcer() = listener;
}

void AnnounceAdded(TGraphicControl* control)
{
    tell(control, [](IAnnouncer& a, TGraphicControl* c) { a.Added(c); });
}

void AnnounceRemoved(TGraphicControl* control)
{
    tell(control, [](IAnnouncer& a, TGraphicControl* c) { a.Removed(c); });
}

void AnnounceStateChange(TGraphicControl* control)
{
    tell(control, [](IAnnouncer& a, TGraphicControl* c) { a.StateChanged(c); });
}

void AnnounceFocus(TGraphicControl* control)
{
    tell(control, [](IAnnouncer& a, TGraphicControl* c) { a.Focused(c); });
}

void AnnounceMoved(TGraphicControl* control)
{
    tell(control, [](IAnnouncer& a, TGraphicControl* c) { a.Moved(c); });
}

void AnnounceRenamed(TGraphicControl* control)
{
    tell(control, [](IAnnouncer& a, TGraphicControl* c) { a.Renamed(c); });
}

} // namespace toolkit
