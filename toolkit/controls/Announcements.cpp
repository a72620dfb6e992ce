// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcements.h"

#include <algorithm>
#include <vector>

namespace toolkit {

namespace {

// Keeps one program-wide list of listeners and passes each announcement about a control to them in
// the order they were added. The Announce functions differ just in the IAnnouncer method they hand
// to tell, which does the walk. The list holds plain pointers and owns nothing, so a listener must
// be removed before it is destroyed.
std::vector<IAnnouncer*>& announcers()
{
    static std::vector<IAnnouncer*> installed;
    return installed;
}

template <typename Tell>
void tell(TGraphicControl* control, Tell&& what)
{
    // A null control is dropped here, so listeners can rely on getting a real one.
    if (!control)
        return;
    // By index: one who is told may add another.
    for (std::size_t i = 0; i < announcers().size(); ++i)
        what(*announcers()[i], control);
}

} // namespace

void AddAnnouncer(IAnnouncer* listener)
{
    if (std::find(announcers().begin(), announcers().end(), listener) == announcers().end())
        announcers().push_back(listener);
}

void RemoveAnnouncer(IAnnouncer* listener)
{
    // Removing a listener that is not in the list changes nothing.
    std::erase(announcers(), listener);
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
