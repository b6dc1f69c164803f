/*
 * Plays songs through the whole game and checks what a load costs when it works and when it fails.
 * The fixture launches the game and notes the life count, and later checks measure spending
 * against that mark. A downloaded song is a song record with its own id and URL, handed to the
 * play session before the scene changes, so a loopback server can decide whether the load
 * succeeds.
 */
#include <gtest/gtest.h>

#include "core/scenes/SceneManager.h"
#include "engine/base/Files.h"
#include "gameplay/scene/LevelLoader.h"
#include "gameplay/session/PlayMode.h"
#include "kit/ScreenRatio.h"
#include "profile/ProfileHelper.h"
#include "support/LoggedEvents.h"
#include "support/LoopbackServer.h"
#include "support/Paths.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {
namespace {

class LevelLoading : public testing::Test {
protected:
    LevelLoading() {
        game.LaunchAndStayOnSplash();
        lives = ProfileHelper::Instance().CurrentLife();
    }
    int LivesSpent() const { return lives - ProfileHelper::Instance().CurrentLife(); }
    /// A song that is not built in: Canon's MIDI file under another id.
    void OpenDownloaded(const std::string& url) {
        // Works on a copy, so the store's own Canon record keeps its id and URL.
        SongDataModel song;
        for (const SongPtr& each : GameManager::Instance().StoreData().listAllSongs)
            if (each->storeID == "Canon") song = *each;
        song.storeID = "downloaded";
        song.songURL = url;
        PlayMode::Session().song = std::make_shared<SongDataModel>(song);
        SceneManager::Instance().OnProgressChangeScene(Scenes::MainGame);
        game.WaitFor(Scenes::MainGame);
    }
    void WaitFor(std::string_view control) {
        ASSERT_TRUE(game.WaitForOutside([&] { return game.CanPress(control); }));
    }

    TestGame game;
    TestPlayer player{game};
    int lives = 0;
};

TEST_F(LevelLoading, AJsonScorePlaysToThreeCrownsForOneLife) {
    OpenSong(game, "JingleBells");
    player.Start();
    EXPECT_EQ(LivesSpent(), 1);
    EXPECT_EQ(CountEvents(game, "Start Level"), 1);
    player.PlayToMilestone(6);
}

TEST_F(LevelLoading, AFailedDownloadCostsNothingAndARetryPlaysAndCachesTheSong) {
    const std::string midi = Files::Read(Paths::Build() + "/midi/Canon.mid").value();
    std::string url;
    {
        LoopbackServer server;
        // This answer arrives but is not a MIDI file, so the error comes from the content and not
        // from the connection.
        server.Serve("/song.mid", "not a song");
        url = server.Url("/song.mid");
        OpenDownloaded(url);
        WaitFor("retry");
        game.Shoot("MainGame-error");
        EXPECT_EQ(LivesSpent(), 0);

        server.Serve("/song.mid", midi);
        game.Press("retry");
        // Asks for the same song again right after the retry. The checks below still want a
        // playable song and a single life spent, so overlapping loads must not start or charge the
        // level twice.
        game.Find<LevelLoader>().LoadLevel(*PlayMode::Session().song);
        ASSERT_TRUE(game.WaitForOutside([&] { return game.ShowsText("Laying out"); }));
        game.Step(4);
        game.Shoot("MainGame-loading");
        // Drawn for a portrait screen, the busy picture keeps its shape on one.
        EXPECT_FLOAT_EQ(game.Find<SpriteStretch>().scale.y, 1);
        WaitFor("listen");
        player.Start();
        player.PlayToMilestone(1);
        EXPECT_EQ(LivesSpent(), 1);
    }

    SceneManager::Instance().OnProgressChangeScene(Scenes::HomeUI, GroupHomeSceneType::SongList);
    game.Wait(1);
    // The server ended with the block above, so this play can succeed only from a stored copy. The
    // changed query shows that the copy is not looked up by the whole URL.
    OpenDownloaded(url + "?gone");
    player.Start();
    player.PlayToScore(10);
}

TEST_F(LevelLoading, TheErrorViewLeadsBackHome) {
    // Nothing is expected to listen on this port, so the download fails without leaving the
    // machine.
    OpenDownloaded("http://127.0.0.1:1/song.mid");
    WaitFor("back");
    game.Press("back");
    EXPECT_EQ(SceneManager::Instance().CurrentScene, Scenes::HomeUI);
    EXPECT_EQ(LivesSpent(), 0);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
