// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputOptions.h"

namespace toolkit {

TInputOptions& InputOptions()
{
    static TInputOptions options;
    return options;
}

} // namespace toolkit
