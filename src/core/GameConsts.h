#pragma once

#include <string_view>

namespace Tovrenix::Melodrift {

namespace GameConsts {
/// Settings-store key of the chosen language.
inline constexpr std::string_view CACHE_LANGUAGE = "cache_language";
/// Settings-store key of the onboarding state: absent or -1 until onboarding is finished.
inline constexpr std::string_view OnBoarding = "ONBOARDING";
/// The size name of Facebook profile pictures.
inline constexpr std::string_view USER_AVATAR_SIZE = "normal";
inline constexpr bool BUILD_LIVE = false;
}  // namespace GameConsts

namespace ConstantsHelper {
/// The height of the perfect-timing line on a screen 1920 units high.
inline constexpr int yLine = 480;
}  // namespace ConstantsHelper

}  // namespace Tovrenix::Melodrift
