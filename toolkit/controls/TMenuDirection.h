// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;
class QPoint;

namespace toolkit {

/// @brief Lets @p menu's items read in the program's language: in Arabic each item's icon is on
/// the right and its text right-aligned beside it. The menu itself opens where it always does.
void SetMenuTextDirection(QMenu& menu);

/// @brief Opens @p menu at the screen point @p at. On the desktop the call returns once the menu
/// is dismissed, as the class library's menus do; a browser page cannot wait, so there the menu
/// pops up, the call returns at once, and the items' signals do the rest either way.
void OpenMenu(QMenu& menu, const QPoint& at);

} // namespace toolkit
