/*
 * Buys diamond packs through the test store and checks that each purchase is paid exactly once,
 * even when saving fails or the game is killed in between. Three files in the data folder matter:
 * the store's open orders in test-store.json, the profile in userdata and the ledger in
 * purchases.json. The tests break or put back these files at chosen moments, start a new
 * application and compare the diamonds. Most begin with Open, which sets 45 diamonds, so one small
 * pack of 200 makes 245.
 */
#include <gmock/gmock.h>

#include "core/data/EventManager.h"
#include "core/data/GameManager.h"
#include "core/scenes/SSSceneManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/base/Files.h"
#include "profile/ProfileHelper.h"
#include "services/shop/IAPManager.h"
#include "support/HomeGame.h"
#include "support/LoggedEvents.h"

namespace Tovrenix::Melodrift {
namespace {

struct Shop : testing::Test {
    // The faults are set on Files as a whole and would reach the next test. Some also refer to
    // local variables of a test that has ended. This body runs before the game member is
    // destroyed.
    ~Shop() override {
        Files::SetWriteFault({});
        Files::SetReadFault({});
    }

    void Open() {
        game.LaunchAndStayOnSplash();
        ProfileHelper::Instance().SetCurrentDiamond(45);
        SceneManager::Instance().OpenPopup(Scenes::IAP);
        game.WaitFor(Scenes::IAP);
        game.Wait(0.8);
    }
    void Buy(const char* pack) {
        game.Press(pack);
        game.Press("TestStore/buy");
    }
    /// Buys a small pack and answers the store's orders as they stood before the store was told that the
    /// diamonds were paid.
    std::string BuyWithoutConfirming() {
        const std::string orders = game.dataFolder / "test-store.json";
        std::string unconfirmed;
        // The fault serves as a probe here: it returns false, so no write fails, but at each write
        // step it reads the orders first. Once the store has removed its file, value_or keeps the
        // last text that was seen.
        Files::SetWriteFault([&](Files::WriteStep, const std::string&) {
            unconfirmed = Files::Read(orders).value_or(unconfirmed);
            return false;
        });
        Buy("SmallDiamond");
        Files::SetWriteFault({});
        return unconfirmed;
    }
    void KillAndLaunch() {
        // The faults stay set until the old application has been replaced, so a save made on its
        // way out fails too and cannot rescue what the test wants lost.
        game.NewApplication();
        Files::SetWriteFault({});
        Files::SetReadFault({});
        game.LaunchAndStayOnSplash();
    }
    static void FailWrites(std::string file, Files::WriteStep failing = Files::WriteStep::Write) {
        // The name may stand anywhere in the path, so a neighbouring file whose name contains it
        // fails as well. The name is captured by value because the fault outlives this call.
        Files::SetWriteFault([=](Files::WriteStep step, const std::string& path) {
            return step == failing && path.find(file) != path.npos;
        });
    }
    static int Diamonds() { return ProfileHelper::Instance().CurrentDiamond(); }
    static bool IsOverlayUp() { return SSSceneManager::Instance()->IsLoadingShown(); }

    HomeGame game;
};

TEST_F(Shop, SellsAPackThroughTheTestStore) {
    game.Start();
    ProfileHelper::Instance().SetCurrentDiamond(45);
    game.Press("diamonds");
    ASSERT_TRUE(game.SettlesOn(Scenes::IAP));
    game.ShootAllShapes("IAP");
    game.Press("MediumDiamond");
    game.Wait(0.6);
    game.ShootAllShapes("TestStore");
    EXPECT_TRUE(IsOverlayUp());
    game.Press("TestStore/buy");
    game.Wait(0.5);
    game.Shoot("IAP-bought");
    game.Wait(1);

    // The medium pack adds 450 to the 45 set above.
    EXPECT_TRUE(game.ShowsText("495"));
    EXPECT_FALSE(IsOverlayUp());
    EXPECT_EQ(CountEvents(game, "Click item=Try to buy diamond package MediumDiamond"), 1);
    EXPECT_THAT(LoggedEvents(game, "attribution-named"),
                testing::IsSupersetOf(
                    {"af_purchase af_content_id=tier2DiamondPackage af_currency=USD af_revenue=$3.99",
                     "tier2diamondpackage af_currency=USD"}));
    // Exactly three events in this order, of which the first may be anything.
    EXPECT_THAT(LoggedEvents(game, "attribution-token"),
                testing::ElementsAre(testing::_, "pu7d9x", "dp2m8w"));
    KillAndLaunch();
    EXPECT_EQ(Diamonds(), 495);
}

TEST_F(Shop, CancelAndTheBackKeyEndOnlyThePurchase) {
    Open();
    game.Press("SmallDiamond");
    game.Press("TestStore/cancel");
    game.Press("SmallDiamond");
    // This overlay is not the purchase's own. Ending the purchase with the back key must leave it
    // up, and must leave the shop open too.
    SceneManager::Instance().SetLoadingVisible(true);
    game.Back();
    game.Wait(0.5);

    EXPECT_TRUE(IsOverlayUp());
    SceneManager::Instance().SetLoadingVisible(false);
    EXPECT_FALSE(IsOverlayUp());
    EXPECT_EQ(game.FrontScene(), "IAP");
    EXPECT_EQ(Diamonds(), 45);
    EXPECT_TRUE(game.Logged("diamondpackage.tier1', PurchaseFailureReason: UserCancelled"));
}

TEST_F(Shop, ABonusDoublesWhatIsPaidButNotWhatIsShown) {
    game.configure = [](GameConfigModel& config) {
        // With two values in the list the big pack has no button. The medium pack shows 300 but
        // pays 600, which makes 45 + 600 = 645.
        config.iap_values = {100, 300};
        config.iapBonusEnabled = true;
        config.iapEventVersion = 2;
    };
    Open();
    game.Shoot("IAP-double");
    EXPECT_TRUE(game.IsShown("double") && game.ShowsText("300"));
    EXPECT_FALSE(game.IsShown("BigDiamond") || EventManager::Instance().IapNotifiable());
    Buy("MediumDiamond");
    EXPECT_EQ(Diamonds(), 645);

    // The third pack can still be bought by its product id. It pays its usual 900, doubled, though
    // the list has no value for it.
    IAPManager::Instance().BuyProductID("tier3DiamondPackage");
    game.Press("TestStore/buy");
    EXPECT_EQ(Diamonds(), 645 + 2 * 900);
}

TEST_F(Shop, RepairsAnEmptyListOfPacks) {
    game.configure = [](GameConfigModel& config) { config.iap_values.clear(); };
    Open();
    EXPECT_TRUE(game.CanPress("BigDiamond") && game.ShowsText("900"));
}

TEST_F(Shop, APurchaseThatWasNotSavedIsPaidOnceAtTheNextStart) {
    using enum Files::WriteStep;
    Open();
    int expected = Diamonds();
    // A save can fail at each of these steps, and each round must end with one payment of 200:
    // 245, 445 and so on up to 1045. The late steps matter most, since after Rename the new
    // profile may already be in place although the save is reported as failed.
    for (const Files::WriteStep step : {Create, Write, Sync, Rename, SyncFolder}) {
        FailWrites("userdata", step);
        IAPManager::Instance().BuyProductID("tier1DiamondPackage");
        game.Press("TestStore/buy");
        KillAndLaunch();
        EXPECT_EQ(Diamonds(), expected += 200);
    }
    // One more start without a new purchase shows that no order is left to be paid again.
    KillAndLaunch();
    EXPECT_EQ(Diamonds(), expected);
}

TEST_F(Shop, APurchaseThatWasSavedButNotConfirmedIsNotPaidAgain) {
    Open();
    const std::string unconfirmed = BuyWithoutConfirming();
    ASSERT_THAT(unconfirmed, testing::HasSubstr("tier1DiamondPackage"));

    // Putting the old orders back makes the store deliver a purchase that the profile already
    // holds. It must be closed without payment, so the diamonds stay at 245 and the file goes.
    game.dataFolder.Write("test-store.json", unconfirmed);
    KillAndLaunch();
    EXPECT_EQ(Diamonds(), 245);
    EXPECT_FALSE(Files::Exists(game.dataFolder / "test-store.json"));
}

TEST_F(Shop, AProfileThatCannotBeReadForAWhileDoesNotHaveASavedPurchasePaidAgain) {
    Open();
    const std::string unconfirmed = BuyWithoutConfirming();
    const std::string profile = Files::Read(game.dataFolder / "userdata").value();
    const std::string ledger = Files::Read(game.dataFolder / "purchases.json").value();

    // For a moment: the read is tried again. For good: the game stops, and leaves both files as they are.
    for (const int failingReads : {1, 100}) {
        game.dataFolder.Write("test-store.json", unconfirmed);
        game.NewApplication();
        int failuresLeft = failingReads;
        // The count falls only for reads of the profile, since the path is tested first. With 1
        // the second read succeeds; with 100 the game gives up before the failures run out. The
        // fault refers to failuresLeft, so it has to be removed within this round.
        Files::SetReadFault(
            [&](const std::string& path) { return path.ends_with("/userdata") && failuresLeft-- > 0; });
        game.Launch();
        game.Wait(3);
        Files::SetReadFault({});
        const bool stops = failingReads == 100;
        EXPECT_EQ(game.Use().IsQuitRequested(), stops);
        // An unreadable profile must not pass for one that lacks the purchase. If the ledger
        // changed here, the order put back above could be paid a second time.
        EXPECT_EQ(Files::Read(game.dataFolder / "purchases.json"), ledger);
        if (stops) {
            EXPECT_EQ(Files::Read(game.dataFolder / "userdata"), profile);
        }
        KillAndLaunch();
        EXPECT_EQ(Diamonds(), 245);
    }
}

TEST_F(Shop, AnUnsavedPurchaseIsStillPaidWhenItIsDeliveredOnlyAfterOtherSaves) {
    Open();
    FailWrites("userdata");
    Buy("SmallDiamond");
    const std::string orders = Files::Read(game.dataFolder / "test-store.json").value();
    // With its order hidden, the unpaid purchase is unknown to the next start, and the profile
    // moves on by 5 diamonds. Those later saves must not count as proof that the purchase was
    // saved: 45 + 5 + 200 = 250.
    Files::Remove(game.dataFolder / "test-store.json");
    KillAndLaunch();
    ProfileHelper::Instance().AddDiamonds(5);

    game.dataFolder.Write("test-store.json", orders);
    KillAndLaunch();
    EXPECT_EQ(Diamonds(), 250);
}

TEST_F(Shop, AFailedSaveIsTriedAgainEvenDuringAGame) {
    Open();
    ProfileHelper::Instance().showing = [] { return ProfileHelper::Showing::Game; };
    FailWrites("userdata");
    Buy("SmallDiamond");
    // The store keeps the order for as long as the profile is unsaved. Its file disappears after
    // the repeated save, which must come within 2.1 s even while a game is showing.
    EXPECT_TRUE(Files::Exists(game.dataFolder / "test-store.json"));
    Files::SetWriteFault({});
    game.Wait(2.1);
    EXPECT_FALSE(Files::Exists(game.dataFolder / "test-store.json"));
    KillAndLaunch();
    EXPECT_EQ(Diamonds(), 245);
}

TEST_F(Shop, AnOrderThatTheStoreCannotKeepOrTheGameDoesNotKnowPaysNothing) {
    // An order for an unknown product is logged and closed. Left in the file, it would come back
    // at each start.
    game.dataFolder.Write("test-store.json", R"([{"transactionId":"1","productId":"goldenPiano"}])");
    Open();
    EXPECT_TRUE(game.Logged("Unrecognized product: 'goldenPiano'"));
    EXPECT_FALSE(Files::Exists(game.dataFolder / "test-store.json"));

    // Here the store cannot write down its own order, so the purchase has to fail as a whole: no
    // diamonds, and no overlay left behind.
    FailWrites("test-store");
    Buy("SmallDiamond");
    EXPECT_EQ(Diamonds(), 45);
    EXPECT_FALSE(IsOverlayUp());
}

}  // namespace
}  // namespace Tovrenix::Melodrift
