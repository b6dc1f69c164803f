/*
 * Counts time and play over all runs and publishes the totals as user properties. The counters
 * live in a profile that is read from disk on first use, changed in memory, and written back on
 * pause and on quit.
 */
#include "analytics/FirebaseHelper.h"

#include <fmt/core.h>

#include "analytics/AnalyticsHelper.h"
#include "core/files/FileUtilities.h"
#include "platform/analytics/AnalyticsSinks.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr const char* FILE_NAME = "firebaseprofile.dat";

std::string SecondsText(float seconds) {
    return fmt::format("{:.7G}", seconds);
}

}  // namespace

// These strings are the keys in the saved file, so renaming one loses that counter's stored total.
void FirebaseHelper::Profile::MapFields(JsonFields& map) {
    map("totalSeconds", totalSeconds)("playSeconds", playSeconds)("interstitials", interstitials);
    map("rewardedVideos", rewardedVideos)("songStarts", songStarts)("songEnds", songEnds);
}

void FirebaseHelper::SetLevel(int level) {
    AppAnalytics::Instance().SetUserProperty("Level", std::to_string(level));
}

void FirebaseHelper::Set(const std::string& property, const std::string& value) {
    if (AnalyticsHelper::Instance().useFirebaseAnalytics)
        AppAnalytics::Instance().SetUserProperty(property, value);
}

void FirebaseHelper::MarkGameplayStart() {
    Instance().gameplayStartTime = App().clock.RealTime();
    Instance().playing = true;
}

void FirebaseHelper::OnStart() {
    Usage();
    startTime = App().clock.RealTime();
}

// A pause adds the time since the last mark, and both ways the marks move to now, which leaves out
// time in the background. Started at 10, paused at 70, resumed at 300 and paused at 320 adds 60
// and then 20 seconds.
void FirebaseHelper::OnPause(bool paused) {
    const double now = App().clock.RealTime();
    if (paused) {
        Profile& usage = Usage();
        Set("TotalTime", SecondsText(usage.totalSeconds += now - startTime));
        if (playing) Set("PlayTime", SecondsText(usage.playSeconds += now - gameplayStartTime));
        SaveProfile();
    }
    startTime = gameplayStartTime = now;
}

// A profile that cannot be loaded starts from zeros.
FirebaseHelper::Profile& FirebaseHelper::Usage() {
    if (!profile)
        profile = FileUtilities::DeserializeObjectFromFile<Profile>(FILE_NAME, "").value_or(Profile{});
    return *profile;
}

void FirebaseHelper::SaveProfile() const {
    // With no profile loaded nothing has changed, so the file is left alone.
    if (profile) FileUtilities::SerializeObjectToFile(*profile, FILE_NAME, "");
}

}  // namespace Tovrenix::Melodrift
