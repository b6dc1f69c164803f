#pragma once

#include "engine/base/Log.h"

namespace Tovrenix::Melodrift::Development {

/// A progress line, written as it is. Any thread may call this.
inline void Log(std::string_view text) {
    Tovrenix::Log::Write(LogType::Info, text);
}

template <class First, class... Rest>
void Log(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Tovrenix::Log::Info(pattern, first, rest...);
}

}  // namespace Tovrenix::Melodrift::Development
