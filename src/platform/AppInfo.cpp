/*
 * Gives the version from the macro MELODRIFT_VERSION, fixed at compile time.
 */
#include "platform/AppInfo.h"

namespace Tovrenix::AppInfo {

std::string_view Version() {
    return MELODRIFT_VERSION;
}

}  // namespace Tovrenix::AppInfo
