#include "platform/SystemHelper.h"

#include <random>

#include <fmt/core.h>

#include "platform/PlayerPrefs.h"

namespace Tovrenix::SystemHelper {
namespace {

std::string StoredId(std::string_view key, std::size_t digits) {
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    std::string id = prefs.GetString(key);
    if (!id.empty()) return id;

    // Not the application's generator: two games with one seed must still be two devices.
    std::random_device entropy;
    while (id.size() < digits) id += fmt::format("{:08x}", entropy());
    prefs.SetString(key, id);
    prefs.Save();
    return id;
}

}  // namespace

std::string AndroidId() {
    return StoredId("android_id", 16);
}

std::string deviceUniqueID() {
    return "anr_" + StoredId("device_unique_id", 32);
}

}  // namespace Tovrenix::SystemHelper
