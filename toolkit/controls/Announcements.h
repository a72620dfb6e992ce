// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

class TGraphicControl;

/// @brief Who is told what changes about the controls on a workbench: assistive technology, once
/// its room has installed itself (or a test's recorder), and the program's voice while it is on.
/// Until then nothing is told.
class IAnnouncer
{
public:
    virtual void Added(TGraphicControl* control) = 0;
    virtual void Removed(TGraphicControl* control) = 0;
    virtual void StateChanged(TGraphicControl* control) = 0;
    virtual void Focused(TGraphicControl* control) = 0;
    virtual void Moved(TGraphicControl* control) = 0;
    virtual void Renamed(TGraphicControl* control) = 0;

protected:
    ~IAnnouncer() = default;
};

/// Adds @p announcer to those told, once however often it is added; it stays until removed.
void AddAnnouncer(IAnnouncer* announcer);
void RemoveAnnouncer(IAnnouncer* announcer);

// What the controls and those who move them announce. Each does nothing while no one listens.

/// @p control has just been put on its workbench.
void AnnounceAdded(TGraphicControl* control);
/// @p control is about to leave its workbench (thrown away).
void AnnounceRemoved(TGraphicControl* control);
/// The state of objects on @p control's workbench may have changed. Once the current event has
/// been handled, each control whose state text now reads differently announces it, once.
void AnnounceStateChange(TGraphicControl* control);
/// The keyboard's focus is on @p control now.
void AnnounceFocus(TGraphicControl* control);
/// @p control has moved on the screen.
void AnnounceMoved(TGraphicControl* control);
/// @p control's name (its hint) reads differently now: the program's language changed.
void AnnounceRenamed(TGraphicControl* control);

} // namespace toolkit
