// What a battle adds to a frame of play: the badges, the samples sent and the scores received.

#include <numeric>

#include "Figure.h"
#include "core/data/GameManager.h"
#include "engine/desktop/Window.h"
#include "engine/draw/DrawList.h"
#include "engine/text/Label.h"
#include "gameplay/session/Gameplay.h"
#include "support/BattleGame.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int Frames = 900;
/// The server sends the scores about four times a second.
constexpr int FramesPerPush = 15;

/// A game in play, and what each of its frames took to advance and draw.
struct TimedPlay {
    void RunFrame() {
        game.Use();
        if (Gameplay::Instance()->CurrentGameStage() != GameState::Playing)
            throw std::runtime_error("the run was lost");
        game.host.Pass(game.frameTime);
        player.Act();
        seconds.push_back(TimeOf([&] {
            App().Advance();
            App().Draw(list);
            TestHost::OffscreenWindow().DrawAndFinish(list);
        }));
    }

    /// A median would leave out the frames that handle a push; this leaves out only a busy machine's hitches.
    double Cost() const {
        const double ceiling = Percentile(seconds, 0.98);
        return std::accumulate(seconds.begin(), seconds.end(), 0.0,
                               [&](double sum, double frame) { return sum + std::min(frame, ceiling); });
    }

    TestGame& game;
    TestPlayer player{game};
    DrawList list;
    std::vector<double> seconds;
};

const Figure battleFrameGrowth("battle_frame_growth", "x", 1.3, [] {
    RoomPuppet server;
    BattleGame battleGame(server.Url(), Stack::Protobuf);
    battleGame.Begin([](GameConfigModel& config) { config.adjustBattleSpeed = false; });
    battleGame.EnterRandomLobby();
    battleGame.FillRoom(server);
    battleGame.StartCountDown(server);
    server.Do({"pass", 4});
    battleGame.AwaitPlay();
    const std::string song = GameManager::Instance().SessionData().song->storeID;
    TimedPlay battle{battleGame};

    TestGame soloGame;
    soloGame.LaunchAndStayOnSplash();
    OpenSong(soloGame, song);
    TimedPlay solo{soloGame};
    solo.player.Start();

    // In turns, so that a busy machine slows both alike.
    for (int frame = 0; frame < Frames; ++frame) {
        if (frame % FramesPerPush == 0) server.Do({"pass", 0.25});
        battle.RunFrame();
        solo.RunFrame();
    }
    if (battleGame.Find<Label>("badge3/score").GetText() == Text("0"))
        throw std::runtime_error("no scores came");
    return battle.Cost() / solo.Cost();
});

}  // namespace
}  // namespace Tovrenix::Melodrift
