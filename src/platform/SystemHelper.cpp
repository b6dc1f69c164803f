#include "platform/SystemHelper.h"

#include <random>

#include <fmt/core.h>

#include "engine/base/Strings.h"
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
    // A stored id may come from a device that writes its ids with dashes and capitals.
    std::string id = "ANR_" + StoredId("device_unique_id", 32);
    std::erase(id, '-');
    return Strings::ToLower(id);
}

}  // namespace Tovrenix::SystemHelper
