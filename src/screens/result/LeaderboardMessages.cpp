/*
 * Turns the friend and world boards of one song into the rotating texts of a single line, which
 * doubles as the login button. Show stores the song, subscribes and asks for boards; each later
 * message leads back to OnLeaderboardLoaded, which shows either the spinner or fresh texts. After
 * new user data the spinner stays until neither list is loading. Leaving the screen clears the
 * climbs that were there to be told.
 */
#include "screens/result/LeaderboardMessages.h"

#include "analytics/AnalyticsHelper.h"
#include "core/bus/MessageBus.h"
#include "services/cloud/CloudSync.h"
#include "services/facebook/FacebookManager.h"
#include "services/leaderboards/SongLeaderboardManager.h"
#include "songs/catalogue/SongLeaderboardEligibility.h"

namespace Tovrenix::Melodrift {
namespace {

/// What analytics calls this invitation to log in.
constexpr const char* FacebookText = "Song Leaderboard";

SongLeaderboardList& Friends() {
    return SongLeaderboardManager::Instance().FriendLeaderboards;
}

SongLeaderboardList& World() {
    return SongLeaderboardManager::Instance().GlobalLeaderboards;
}

bool HasAccessToken() {
    return FacebookManager::Instance().CurrentAccessToken().has_value();
}

// A board that is not there counts as no climb, so callers may pass what GetLeaderboard returns
// unchecked.
bool HasClimbed(const SongLeaderboard* board) {
    return board && board->MyRankUp() > 0;
}

}  // namespace

LeaderboardMessages::LeaderboardMessages(const ResultLayout::Messages& view, Node& rankUpIcon)
    : view(view), rankUpIcon(rankUpIcon) {
    view.line.onClick.Connect(this, &LeaderboardMessages::LoginFacebook);
}

void LeaderboardMessages::Show(SongPtr played) {
    // The song is set before the subscriptions, because their handlers dereference it.
    song = std::move(played);
    MessageBus& bus = MessageBus::Instance();
    // A login that fails, or that keeps this device's profile, ends with `LoginFinished` alone.
    for (const auto topic : {MessageBusType::GlobalSongLeaderboardLoaded,
                             MessageBusType::FriendSongLeaderboardLoaded, MessageBusType::LoginFinished})
        bus.Subscribe(topic, WhileActive(), [this] { OnLeaderboardLoaded(); });
    bus.Subscribe(MessageBusType::UserDataChanged, WhileActive(), [this] { OnUserDataLoaded(); });

    RequestBoards(!HasAccessToken());
    // Boards that are already at hand are shown now, without waiting for a message.
    OnLeaderboardLoaded();
    FacebookManager::Instance().incentiveTextChoice = FacebookText;
    AnalyticsHelper::Instance().LogFacebookTextShown("ResultUI");
}

void LeaderboardMessages::OnDisable() {
    // Without a call to Show there is no song and nothing to reset.
    if (!song) return;
    for (SongLeaderboardList* list : {&Friends(), &World()})
        if (SongLeaderboard* board = list->GetLeaderboard(song->storeID); HasClimbed(board))
            board->ResetRankUp();
}

void LeaderboardMessages::RequestBoards(bool friendsToo) {
    if (CanViewGlobalLeaderboard(*song)) World().RequestData(song->storeID);
    if (friendsToo) Friends().RequestData(song->storeID);
}

void LeaderboardMessages::OnUserDataLoaded() {
    loggingIn = true;
    // The requests come first, because the next call looks at Loading() and would end the wait at
    // once if nothing were being fetched.
    RequestBoards(true);
    OnLeaderboardLoaded();
}

void LeaderboardMessages::OnLeaderboardLoaded() {
    // Once false, this stays false until user data changes again, so a later board only refreshes
    // the texts.
    loggingIn = loggingIn && (Friends().Loading() || World().Loading());
    ShowLoading(loggingIn);
    if (!loggingIn) RefreshFacebookTexts();
}

void LeaderboardMessages::RefreshFacebookTexts() {
    const SongLeaderboard* friends = Friends().GetLeaderboard(song->storeID);
    const SongLeaderboard* world = World().GetLeaderboard(song->storeID);
    // Even after a climb there may be no record below the player, hence the check before its name
    // is used.
    const SongRecord* overtaken = HasClimbed(friends) ? friends->RecordBelowMe() : nullptr;
    const bool invite = !HasAccessToken() && CanViewGlobalLeaderboard(*song);

    std::vector<Text> texts;
    if (overtaken) texts.push_back(Text::Key("373").With(overtaken->userName));
    // A climb of 3 is told as 3 places. Without one, the present rank is told, provided that the
    // board has records.
    if (HasClimbed(world))
        texts.push_back(Text::Key("372").With(world->MyRankUp()));
    else if (world && !world->records.empty())
        texts.push_back(Text::Key("314").With(world->myRank));
    // This text is added in every case, so the list is never empty.
    texts.push_back(Text::Key(invite ? "374" : "383"));

    view.facebookInstruction.SetMessages(std::move(texts));
    view.line.touchable = invite;
    rankUpIcon.SetActive(HasClimbed(friends) || HasClimbed(world));
}

void LeaderboardMessages::LoginFacebook() {
    // This also makes the line untouchable, so that a second tap cannot start another login.
    ShowLoading(true);
    AnalyticsHelper::Instance().LogClickItem("Login Facebook in RESULT");
    FacebookManager::Instance().loginPlace = "ResultSingle";
    FacebookManager::Instance().incentiveTextChoice = FacebookText;
    CloudSync::Instance().LoginFacebook();
}

void LeaderboardMessages::ShowLoading(bool loading) {
    view.loadingObj.SetActive(loading);
    view.facebookInstruction.SetActive(!loading);
    // Touches are only taken away here. RefreshFacebookTexts gives them back, as it knows whether
    // there is an invitation.
    if (loading) view.line.touchable = false;
}

}  // namespace Tovrenix::Melodrift
