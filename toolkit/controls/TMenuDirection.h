// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;

namespace toolkit {

/// @brief Lets @p menu's items read in the program's language: in Arabic each item's icon is on
/// the right and its text right-aligned beside it. The menu itself opens where it always does.
void SetMenuTextDirection(QMenu& menu);

} // namespace toolkit
