#include "InputOptions.h"

namespace toolkit {

TInputOptions& InputOptions()
{
    static TInputOptions options;
    return options;
}

} // namespace toolkit
