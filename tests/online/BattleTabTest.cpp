/*
 * Plays through the battle tab of a running game by pressing named controls and waiting for what
 * they show. One test logs in by way of a local server and follows the account from the tab into a
 * lobby; the other enters a battle whose song cannot be loaded and walks back. Both change
 * settings or songs before the step that uses them.
 */
#include <gtest/gtest.h>

#include "core/data/GameManager.h"
#include "engine/draw/Sprite.h"
#include "online/connection/RkNetworkManager.h"
#include "support/BattleGame.h"
#include "support/LocalServer.h"

namespace Tovrenix::Melodrift {
namespace {

TEST(BattleTab, ALoginBringsTheRankAmongFriendsAndTheAccountsNameIntoBattles) {
    const LocalServer server;
    BattleGame game("", Stack::Protobuf);
    game.settings["ONLINE_URL_SERVER"] = server.settings.at("ONLINE_URL_SERVER");
    for (const char* key : {"graphURL", "PARSE_SERVER_URL"}) game.settings[key] = server.settings.at(key);
    game.Begin();

    // A login given up must bring back its button, which the second attempt below presses again.
    game.Press("facebookBox/login");
    game.Press("cancel");
    game.AwaitShown("facebookBox/login");
    EXPECT_FALSE(game.IsShown("BattleHome/waitingAnimation"));

    game.Press("facebookBox/login");
    game.AwaitShown("Ada Allegro");
    game.Press("Ada Allegro");
    game.Await([&] { return game.ShowsText("Your rank: 1") && game.ShowsText("Ada Allegro"); }, "the rank");
    EXPECT_FALSE(game.IsShown("facebookBox") || game.IsShown("BattleHome/waitingAnimation"));
    game.ReturnHome();
    // The picture is awaited on its own, so that the screenshot does not depend on when it
    // arrives.
    game.Await([&] { return game.Find<Sprite>("BattleHome/picture").GetImage() != nullptr; }, "the picture");
    game.Shoot("HomeUI-battle-linked");

    game.EnterRandomLobby();
    EXPECT_EQ(RkNetworkManager::Instance().PlayerName, "Ada Allegro");
    EXPECT_FALSE(RkNetworkManager::Instance().OwnRecord()->IsGuest());
}

TEST(BattleTab, ASongThatCannotBeLoadedLeadsBackToIt) {
    RoomPuppet server;
    BattleGame game(server.Url(), Stack::Protobuf);
    game.Begin();
    // Whichever song the battle picks, its storeID now leads nowhere.
    for (const SongPtr& song : GameManager::Instance().StoreData().listAllSongs) song->storeID = "missing";
    game.EnterRandomLobby();
    server.Do({"pass", 9});
    game.AwaitShown("OnlineMainGame/back");
    game.Press("OnlineMainGame/back");
    game.ReturnHome();
    EXPECT_TRUE(game.IsShown("randomBattle"));
    EXPECT_FALSE(RkNetworkManager::Instance().IsConnecting());
    EXPECT_TRUE(GameManager::Instance().MusicBackgoundSource.IsPlaying());
}

}  // namespace
}  // namespace Tovrenix::Melodrift
