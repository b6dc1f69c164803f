#pragma once

#include "engine/base/Log.h"

namespace Tovrenix::Melodrift::Development {

/// A progress line, written as it is. Any thread may call this.
inline void Log(std::string_view text) {
    Tovrenix::Log::Write(LogType::Info, text);
}

}  // namespace Tovrenix::Melodrift::Development
