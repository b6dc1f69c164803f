#pragma once

#include <any>

#include "engine/base/Log.h"

namespace Tovrenix::Melodrift {

/// Copies a scene's data into `payload`. No data leaves it alone; so does data of another type, which
/// is the opener's fault and is logged.
template <class T>
bool TakePayload(const std::any& data, T& payload, std::string_view sceneName) {
    if (const T* given = std::any_cast<T>(&data)) {
        payload = *given;
        return true;
    }
    if (data.has_value()) Log::Error("{} was opened with data of the wrong type", sceneName);
    return false;
}

}  // namespace Tovrenix::Melodrift
