#pragma once

#include <cstdint>

namespace Tovrenix::Melodrift {

/// How often the calling thread has asked the heap for memory, from C++ or from C.
std::int64_t AllocationsSoFar();

}  // namespace Tovrenix::Melodrift
