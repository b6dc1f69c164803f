/*
 * Checks the promotion popup and the promotion tile, which both draw on the items that
 * CrossPromotionManager parsed in its last Init. The first test uses the game's own configuration,
 * the second a few hand-written rows whose icon comes from a local server. Opened links are
 * recorded instead of followed, so each test can compare the full list of them.
 */
#include <gmock/gmock.h>

#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/draw/Image.h"
#include "kit/Backdrop.h"
#include "platform/UrlOpener.h"
#include "platform/http/Network.h"
#include "services/promotion/CrossPromotionItemView.h"
#include "support/LoggedEvents.h"
#include "support/LoopbackServer.h"
#include "support/TestGame.h"

namespace Tovrenix::Melodrift {
namespace {

TEST(CrossPromotion, ThePopupIsEmptyInARunAndListsWhatItIsGiven) {
    TestGame game;
    game.LaunchAndStayOnSplash();
    // Used twice, before and after Init, so the popup has to be closed in between.
    const auto open = [&](const char* picture) {
        SceneManager::Instance().OpenPopup(Scenes::CrossPromotionPopup);
        game.WaitFor(Scenes::CrossPromotionPopup);
        game.Wait(0.5);
        game.Shoot(picture);
    };
    open("CrossPromotionPopup-empty");
    EXPECT_TRUE(game.ShowsText("No new games"));
    game.Press("close");
    game.WaitFor(Scenes::SplashScreen);

    // The network is off before Init, so the four items have to come from the configuration alone.
    Network::Instance().switchedOff = true;
    CrossPromotionManager::Instance().Init(GameConfigs().crossPromotionStore);
    ASSERT_EQ(CrossPromotionManager::Instance().Items().size(), 4u);
    open("CrossPromotionPopup");
    const CrossPromotion& second = CrossPromotionManager::Instance().Items()[1];
    game.Press(second.trackingCode);
    EXPECT_THAT(RecordingUrlOpener::Instance().opened, testing::ElementsAre(second.storeUrl));
    EXPECT_EQ(CountEvents(game, "Coss Promotion Item Clicked item=" + second.trackingCode), 1);
}

TEST(CrossPromotion, TheTileShowsAndOpensOnlyACompleteRow) {
    LoopbackServer server;
    server.Serve("/icon.png", Image({4, 4}).EncodePng());
    Sandbox box;
    auto& tile = box.Canvas().Add<CrossPromotionItemView>(Place::Centre({984, 216}));
    // The tile has nothing to show yet, and this press must open nothing. The list at the end
    // proves it, as it holds a single address.
    box.Press("promotion");
    EXPECT_FALSE(tile.Randomize());

    const std::string pictures = server.Url("/banner.png#") + server.Url("/icon.png#");
    // A row has six fields parted by "#", the first two being the pictures. The first row stops
    // after five, the second has an empty store address, and both are dropped. The third is kept
    // although its fourth field is empty.
    CrossPromotionManager::Instance().Init({pictures + "https://a.example#x#short",
                                            pictures + "#x#noStore#Name",
                                            pictures + "https://b.example##good#Drumtide"});
    ASSERT_EQ(CrossPromotionManager::Instance().Items().size(), 1u);
    ASSERT_TRUE(tile.Randomize());
    // Just the icon is served, so the image has to come from the second field.
    EXPECT_TRUE(box.WaitForOutside([&] { return tile.Find<Sprite>()->GetImage() != nullptr; }));
    EXPECT_TRUE(box.ShowsText("Drumtide"));
    box.Press("promotion");
    EXPECT_THAT(RecordingUrlOpener::Instance().opened, testing::ElementsAre("https://b.example"));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
