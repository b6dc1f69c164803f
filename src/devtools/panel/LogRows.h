#pragma once

#include <vector>

#include "engine/base/Log.h"

namespace Tovrenix::Melodrift {

enum class LogInfoFilter { VERBOSE = 0, INFO = 1, WARNING = 2, ERROR = 3, EXCEPTION = 4 };

/// The GM panel's rows for the newest 21 lines that pass the filter, newest first, with "<color=...>" tags.
/// A long line keeps only its end, and so loses its opening tag.
std::vector<std::string> LogRows(const std::vector<LogLine>& listLog, LogInfoFilter filter, bool withTrace);

/// Turns those tags into the ones that a label reads.
std::string ToLabelTags(std::string row);

}  // namespace Tovrenix::Melodrift
