/*
 * Drives the popups for ratings, feedback and the survey, and checks what they send. A loopback
 * server takes the place of the backend and records the requests, while a recording opener counts
 * visits to the store. Tests open a popup over the splash screen, press and type as a player
 * would, wait until the splash screen is in front again and then compare the recorded requests,
 * mostly to show that hasty taps send nothing twice.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/data/GameManager.h"
#include "core/scenes/SSApplication.h"
#include "core/scenes/SSSceneManager.h"
#include "core/scenes/SceneManager.h"
#include "platform/Json.h"
#include "platform/UrlOpener.h"
#include "screens/feedback/FeedbackDataModel.h"
#include "screens/feedback/NewDesignUIMDPopUp.h"
#include "songs/catalogue/SongManager.h"
#include "support/LoggedEvents.h"
#include "support/LoopbackServer.h"
#include "support/TestGame.h"

namespace Tovrenix::Melodrift {
namespace {

class FeedbackPopups : public testing::Test, public TestGame {
protected:
    FeedbackPopups() {
        // The address has to be set before the launch so that the game starts with the local
        // server.
        settings["PARSE_SERVER_URL"] = backend.Url("/");
        LaunchAndStayOnSplash();
    }
    void Open(Scenes popup, std::any data = {}) {
        SceneManager::Instance().OpenPopup(popup, std::move(data));
        WaitFor(popup);
        Wait(0.5);
    }
    void WaitUntilClosed() { WaitFor(Scenes::SplashScreen); }
    /// The body of the newest of the requests, once there are that many.
    Json Received(const std::string& path, int count = 1) {
        EXPECT_TRUE(WaitForOutside([&] { return backend.Hits(path) >= count; }));
        // The wait ends at count or more, so this catches a request that was sent too often.
        EXPECT_EQ(backend.Hits(path), count);
        return Json::Parse(backend.Requests(path).at(count - 1).body).value_or(Json());
    }
    static std::size_t StoreVisits() { return RecordingUrlOpener::Instance().opened.size(); }

    LoopbackServer backend;
};

TEST_F(FeedbackPopups, AGoodRatingOpensTheStoreOnceAndClosesOnlyItsOwnPopup) {
    Open(Scenes::RatePopUp, std::string("why"));
    Shoot("RatePopUp");
    for (const char* star : {"star4", "star4", "star5"}) Press(star);
    // The rating popup is still about to close by itself. When it does, it must leave this newer
    // popup in front.
    Open(Scenes::AchievementListUI);
    Wait(2);
    EXPECT_EQ(FrontScene(), GetName(Scenes::AchievementListUI));
    Back();
    WaitUntilClosed();
    EXPECT_EQ(StoreVisits(), 1u);
    // Three taps log two clicks, and the store opened once.
    EXPECT_EQ(CountEvents(*this, "Rating star click reason=why"), 2);
}

TEST_F(FeedbackPopups, APoorRatingSendsItsComplaintsOnce) {
    Open(Scenes::RatePopUp);
    Press("star2");
    Wait(0.5);
    EXPECT_FALSE(IsShown("send"));
    // Three taps end with the complaint chosen, and the text that is sent names it once.
    for (int tap = 0; tap < 3; ++tap) Press("rate_lags");
    Wait(0.5);
    EXPECT_TRUE(IsShown("send"));
    Press("comment");
    Type("More waltzes");
    Shoot("RatePopUp-complaints");

    const Vec2 send = Find<Node>("send").CanvasBounds().Centre();
    Tap(send);
    Tap(send);
    Wait(0.6);
    Shoot("RatePopUp-thanks");
    WaitUntilClosed();
    const Json rating = Received("/classes/RatingFeedbacks");
    EXPECT_EQ(rating["StarNum"].AsInt(), 2);
    EXPECT_EQ(rating["FeedbackUser"].AsString(), "The game lags or freezes\nMore waltzes");
    EXPECT_EQ(rating["DiviceName"].AsString(), "Test model");
    EXPECT_EQ(StoreVisits(), 0u);
}

TEST_F(FeedbackPopups, TheFiveStarPopupAlwaysLeavesARating) {
    Open(Scenes::RatePopupNew);
    // Leaving without a choice still stores a rating of 1.
    Back();
    WaitUntilClosed();
    EXPECT_EQ(SongManager::Instance().GameRating(), 1);

    Open(Scenes::RatePopupNew);
    Press("star4");
    Wait(0.6);
    Shoot("RatePopupNew");
    Press("submit");
    WaitUntilClosed();
    EXPECT_EQ(SongManager::Instance().GameRating(), 4);

    Open(Scenes::RatePopupNew);
    Press("star5");
    Press("submit");
    Wait(0.6);
    Shoot("RatePopupNew-store");
    Press("store");
    WaitUntilClosed();
    // Submitting 4 stars closed the popup without a visit. After 5 stars the store is offered, and
    // its button makes the one visit.
    EXPECT_EQ(StoreVisits(), 1u);
}

TEST_F(FeedbackPopups, TheFormChecksBothFieldsAndStoresAGuestsMessage) {
    const FeedbackDataModel request{"Request a song", "Which song would you love to play?", "Send",
                                    "SongRequest"};
    Open(Scenes::FeedbackPopup, request);
    Shoot("FeedbackPopup");
    Press("message");
    // These are 7 characters but 8 bytes in UTF-8, so the form has to count characters to find the
    // message too short.
    Type("Für Eli");
    Press("email");
    Type("ada@example");
    Press("submit");
    Wait(0.5);
    Shoot("FeedbackPopup-invalid");
    EXPECT_TRUE(ShowsText("at least 8") && ShowsText("valid e-mail"));
    Press("FeedbackPopup/close");
    WaitUntilClosed();

    Open(Scenes::FeedbackPopup, request);
    Press("message");
    Type("Für Elise");
    Press("email");
    Type(".org");
    const Vec2 submit = Find<Node>("submit").CanvasBounds().Centre();
    Tap(submit);
    Tap(submit);
    WaitUntilClosed();
    const std::string deviceID = GameManager::Instance().DeviceID();
    EXPECT_EQ(Received("/classes/SongRequest"), Json::Object({{"message", "Für Elise"},
                                                              {"email", "ada@example.org"},
                                                              {"deviceID", deviceID},
                                                              {"deviceModel", "Test model"},
                                                              {"deviceName", "Test device"}}));
    // The device's ID goes to the server but must not appear in the log.
    EXPECT_FALSE(Logged(deviceID));
}

TEST_F(FeedbackPopups, TheSurveyCreatesOrRaisesItsCounter) {
    SSApplication::Instance().Register("Survey", [] { return std::make_unique<NewDesignUIMDPopUp>(); });
    backend.Serve("/classes/SURVEY", R"({"results":[]})");
    SSSceneManager::Instance()->PopUp("Survey");
    Wait(1);
    Drag({900, 850}, {350, 850}, 1);
    Wait(3);
    // The pages are 864 wide and the list has to rest on a whole one. std::remainder measures to
    // the nearest multiple, so 863.5 gives -0.5 and passes, where fmod would give 863.5.
    EXPECT_NEAR(std::remainder(Find<ScrollView>("pages").Offset(), 864), 0, 1);
    Shoot("Survey");
    Press("Survey/yes");
    // The first request looks for a counter. As none is found, the second creates it at 1.
    EXPECT_EQ(Received("/classes/SURVEY", 2), Json::Object({{"dataName", "Yes"}, {"counters", 1}}));
    WaitUntilClosed();

    backend.Serve("/classes/SURVEY", R"({"results":[{"objectId":"k1"}]})");
    SSSceneManager::Instance()->PopUp("Survey");
    Press("Survey/soso");
    // With a counter found, the request goes to its objectId and raises it by 1 instead of
    // creating another.
    EXPECT_EQ(Received("/classes/SURVEY/k1")["counters"]["amount"].AsInt(), 1);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
