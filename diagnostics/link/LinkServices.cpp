#include "diagnostics/link/LinkServices.h"

namespace diagnostics {

LinkServices &services()
{
    static LinkServices instance;
    return instance;
}

} // namespace diagnostics
