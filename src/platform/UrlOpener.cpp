/*
 * Checks web addresses and passes them to whichever opener the application provides. `Open` is the
 * public way in and `Launch` the private step that subclasses supply, so an implementation sees
 * only addresses that `IsWebAddress` has accepted. Without a provided opener, addresses are merely
 * recorded.
 */
#include "platform/UrlOpener.h"

#include <algorithm>

#include <SDL_misc.h>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/DeploymentSettings.h"

namespace Tovrenix {

UrlOpener& UrlOpener::Instance() {
    UrlOpener* provided = App().services.Find<UrlOpener>();
    return provided ? *provided : RecordingUrlOpener::Instance();
}

bool UrlOpener::Open(const std::string& address) {
    if (IsWebAddress(address) && Launch(address)) return true;
    Log::Warning("Cannot open the address \"{}\"", address);
    return false;
}

RecordingUrlOpener& RecordingUrlOpener::Instance() {
    return App().services.Get<RecordingUrlOpener>();
}

bool RecordingUrlOpener::Launch(const std::string& address) {
    opened.push_back(address);
    return true;
}

// SDL passes the address to the desktop's opener as one argument, without a shell.
bool SystemUrlOpener::Launch(const std::string& address) {
    // `c_str()` carries the whole address, because `IsWebAddress` refuses an embedded zero byte.
    return SDL_OpenURL(address.c_str()) == 0;
}

bool IsWebAddress(std::string_view address) {
    const std::string lower = Strings::ToLower(address);
    // The bytes are compared as unsigned: where `char` is signed, a UTF-8 byte such as 0xC3 would
    // be negative and count as a control character.
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

std::string StorePageAddress(std::string_view packageName) {
    return DeploymentSettings::Instance().Get("storeUrl") +
           "/store/apps/details?id=" + std::string(packageName);
}

}  // namespace Tovrenix
