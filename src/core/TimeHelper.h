#pragma once

#include "engine/base/DateTime.h"

// Conversions between dates and counts since 1970.
namespace Tovrenix::Melodrift {

namespace GameUtils {
/// Drops the milliseconds.
inline DateTime UnixTimeToDateTime(std::int64_t javaTimeStamp) {
    return {javaTimeStamp / 1000 * 1000};
}
}  // namespace GameUtils

namespace TimeHelper {
inline DateTime UnixTimeStampToDateTime(double seconds) {
    return DateTime().AddSeconds(seconds);
}
inline double DateTimeToUnixTimeStamp(DateTime dateTime) {
    return dateTime.SecondsSince({});
}
}  // namespace TimeHelper

}  // namespace Tovrenix::Melodrift
