#include "app/wiring/SaveWiring.h"

#include "app/EarlyExit.h"
#include "kit/Toast.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {
namespace {

/// Real seconds: long enough to read over the splash screen or a screen that is opening.
constexpr float NoticeSeconds = 5;

}  // namespace

void WireSaves() {
    ProfileHelper& profile = ProfileHelper::Instance();
    profile.onUnreadable.Connect(profile, [](const std::string& why) { EarlyExit::Instance().Stop(why); });
    profile.onBegunAnew.Connect(profile, [] { Toast::Show(Text::Key("profile_begun_anew"), NoticeSeconds); });
    profile.onSaveFailing.Connect(profile,
                                  [] { Toast::Show(Text::Key("profile_save_failed"), NoticeSeconds); });
}

}  // namespace Tovrenix::Melodrift
