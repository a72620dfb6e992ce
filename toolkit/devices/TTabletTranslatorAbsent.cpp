// SPDX-License-Identifier: GPL-3.0-or-later
// For a Qt built without tablet support (the Windows build): the system hands a pen to the
// program as a mouse, so no tablet event ever comes.
#include "TTabletTranslator.h"

namespace toolkit {

void TTabletTranslator::HandleTablet(const QEvent&) {}

} // namespace toolkit
