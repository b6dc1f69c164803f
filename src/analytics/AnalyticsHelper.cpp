/*
 * Sends named events to Facebook, the engine's analytics and Firebase. The first three methods
 * each test whether their service is on, so one that is off drops the event without holding up the
 * others. LogEventWithParams joins the first two, and LogEverywhere adds Firebase, under a name of
 * its own where one is given. The specific events below build their parameters and pass them to
 * one of these layers; purchases also call two of the services directly.
 */
#include "analytics/AnalyticsHelper.h"

#include <algorithm>

#include "platform/analytics/AnalyticsSinks.h"

namespace Tovrenix::Melodrift {

void AnalyticsHelper::LogEventFacebook(Name eventName, const EventParameters& parameters) {
    // An event that comes while Facebook is not listening is dropped here, not queued for later.
    if (IsFacebookListening()) FacebookAppEvents::Instance().LogAppEvent(eventName, parameters);
}

void AnalyticsHelper::LogEventEngine(Name eventName, const EventParameters& parameters) {
    if (useEngineAnalytics) EngineAnalytics::Instance().CustomEvent(eventName, parameters);
}

void AnalyticsHelper::LogEventFirebase(Name eventName, const EventParameters& parameters) {
    if (useFirebaseAnalytics) AppAnalytics::Instance().LogEvent(eventName, parameters);
}

// Leaves Firebase out, so that a caller can send it the same event with other keys, as LogLogin
// and LogSurvey do.
void AnalyticsHelper::LogEventWithParams(Name eventName, const EventParameters& parameters) {
    LogEventFacebook(eventName, parameters);
    LogEventEngine(eventName, parameters);
}

void AnalyticsHelper::LogEverywhere(Name eventName, const EventParameters& parameters) {
    LogEverywhere(eventName, eventName, parameters);
}

// The first name goes to Facebook and the engine's analytics, the second to Firebase; the
// parameters are the same for all three.
void AnalyticsHelper::LogEverywhere(Name eventName, Name firebaseName, const EventParameters& parameters) {
    LogEventWithParams(eventName, parameters);
    LogEventFirebase(firebaseName, parameters);
}

void AnalyticsHelper::SetUserId(Name id) {
    AppAnalytics::Instance().SetUserId(id);
}

void AnalyticsHelper::LogEvent(Name eventName) {
    LogEverywhere(eventName, {});
}

void AnalyticsHelper::LogEvent(Name eventName, Name key1, Name value1, Name key2, Name value2) {
    EventParameters parameters;
    // A pair with an empty key is left out, and of two pairs with the same key only the second is
    // kept. Only keys are tested, so an empty value is still sent.
    if (!key1.empty() && key1 != key2) parameters.emplace_back(key1, value1);
    if (!key2.empty()) parameters.emplace_back(key2, value2);
    LogEverywhere(eventName, parameters);
}

// Start-up and navigation

void AnalyticsHelper::LogGameLaunch(int times) {
    // Numbers go straight to LogEverywhere, because LogEvent takes only text values.
    LogEverywhere("Game Launch", {{"times", times}});
}

void AnalyticsHelper::LogGameInit(Name stage) {
    LogEvent("GameInit", "stage", stage);
}

void AnalyticsHelper::LogOpenScene(Name sceneName) {
    // Returns before any service is called, so these two scenes and those in scenesNotToLog are
    // reported nowhere.
    if (sceneName == "HomeUI" || sceneName == "SongList" || std::ranges::count(scenesNotToLog, sceneName))
        return;
    const EventParameters parameters{{"Scene name", sceneName}};
    // Facebook has this standard event name for viewed content. The other services get different
    // names, and Firebase a different key too, so one LogEverywhere call would not do.
    LogEventFacebook("fb_mobile_content_view", parameters);
    LogEventEngine("Open Scene", parameters);
    LogEventFirebase("OpenScene", {{"scene", sceneName}});
}

void AnalyticsHelper::LogAppPause(Name scene) {
    LogEvent("AppPause", "scene", scene);
}

void AnalyticsHelper::LogAppResume() {
    LogEvent("AppResume");
}

void AnalyticsHelper::LogClickItem(Name itemID) {
    LogEvent("Click", "item", itemID);
}

void AnalyticsHelper::LogABTest(Name eventName, Name option, Name fireBaseEventName) {
    // The setting's name, such as "AB Test - Level Config", goes to Facebook and the engine's
    // analytics, while Firebase gets the shorter "AB_LevelConfig".
    LogEverywhere(eventName, fireBaseEventName, {{"option", option}});
}

// Shop and videos

void AnalyticsHelper::LogIapOpen(Name reason) {
    LogEverywhere("IAP Open", "IapOpen", {{"reason", reason}});
}

void AnalyticsHelper::LogBuyMarketItem(Name itemID, Name itemName, Name itemType) {
    // This already sends the general purchase event to all the services that are on, so a caller
    // that also calls LogBuyInAppPurchase would report the purchase twice. Firebase gets nothing
    // beyond this event.
    LogBuyInAppPurchase(itemName);
    const EventParameters parameters{{"Item ID", itemID}, {"Item name", itemName}, {"Item Type", itemType}};
    // LogPurchase and Transaction bypass the wrappers at the top, so the checks for each service
    // are repeated here.
    if (IsFacebookListening()) FacebookAppEvents::Instance().LogPurchase(0, "", parameters);
    if (useEngineAnalytics) EngineAnalytics::Instance().Transaction(itemID, 0, "USD");
}

void AnalyticsHelper::LogBuyInAppPurchase(Name itemName) {
    LogEvent("Inapp purchase", "name_of_the_item", itemName);
}

void AnalyticsHelper::LogRewardVideoButtonShown(Name place, Name text) {
    LogEvent("Reward Video Button Shown", "place", place, "text", text);
}

void AnalyticsHelper::LogRewardVideoButtonClicked(Name place, Name text) {
    LogEverywhere("Reward Video Button Clicked", "RewardVideoButtonTap", {{"place", place}, {"text", text}});
}

void AnalyticsHelper::LogRewardVideoWatched(Name provider) {
    LogEverywhere("Reward Video Watched", "RewardVideoWatched", {{"provider", provider}});
}

void AnalyticsHelper::LogRewardVideoFailed(Name reason) {
    LogEverywhere("Reward Video Failed", "RewardVideoFailed", {{"reason", reason}});
}

// Facebook

void AnalyticsHelper::LogFBLogin() {
    LogLogin("FB login", "FacebookLoginTap");
}

void AnalyticsHelper::LogFacebookLoggedIn() {
    LogLogin("FB logged in", "FacebookLoggedIn");
}

void AnalyticsHelper::LogLogin(Name eventName, Name firebaseName) {
    // Read once, so that all the services report the same place and text. The place comes from the
    // context, not from an argument, so it has to be set there before the login is logged.
    const AnalyticsContext::Facebook login = context.facebook();
    LogEventWithParams(eventName, {{"Place", login.loginPlace}, {"TextChoice", login.incentiveTextChoice}});
    LogEventFirebase(firebaseName, {{"place", login.loginPlace}, {"text", login.incentiveTextChoice}});
}

void AnalyticsHelper::LogFacebookTextShown(Name place) {
    // The text is whatever choice the context holds now, so the event belongs at the moment the
    // text is shown.
    LogEvent("Facebook Slide Text Shown", "Text", context.facebook().incentiveTextChoice, "Place", place);
}

// Rating and survey

void AnalyticsHelper::LogRatingPopupShow(Name reason) {
    LogEvent("Rating popup show", "reason", reason);
}

void AnalyticsHelper::LogRatingStarClick(Name reason, int starNum) {
    // The star count stays a number beside the text reason, which the text-only LogEvent could not
    // carry.
    LogEverywhere("Rating star click", {{"reason", reason}, {"star", starNum}});
}

void AnalyticsHelper::LogSubmitRating(int rating) {
    LogEverywhere("Submit Rating", "SubmitRating", {{"rating", rating}});
}

void AnalyticsHelper::LogGotoStoreRating(int rating) {
    LogEverywhere("Goto Store Rating", "GotoStoreRating", {{"rating", rating}});
}

void AnalyticsHelper::LogSurvey(Name survey) {
    // The event name is the same for all services, but the key differs: Firebase gets the answer
    // under "EVENT_SURVEY".
    LogEventWithParams("SURVEY EVENT", {{"SURVEY EVENT", survey}});
    LogEventFirebase("SURVEY EVENT", {{"EVENT_SURVEY", survey}});
}

// Other services

void AnalyticsHelper::LogSongLeaderboardLoadFailed(Name type, Name reason) {
    // Type and reason are separate parameters, so failures can be grouped by either one under a
    // single event name.
    LogEverywhere("Song Leaderboard Load Failed", "SongLeaderboardLoadFailed",
                  {{"type", type}, {"reason", reason}});
}

void AnalyticsHelper::LogCrossPromotionClicked(Name trackingCode) {
    LogEverywhere("Coss Promotion Item Clicked", "CrossPromoTap", {{"item", trackingCode}});
}

void AnalyticsHelper::LogLocalPNCount(int count, int id) {
    // The click event below uses the same "id" key, so clicks can be set against the counts of the
    // same notification.
    LogEverywhere("Local Notification Count", "LocalNotificationCount", {{"count", count}, {"id", id}});
}

void AnalyticsHelper::LogLocalPNClicked(int id) {
    LogEverywhere("Local Notification Clicked", "LocalNotificationClicked", {{"id", id}});
}

}  // namespace Tovrenix::Melodrift
