// playing_game peak|growth: plays the real game through its menus, drawn and with sound, and prints
// its peak memory or the growth of its own memory, in MiB. The growth includes the log that the GM panel
// captures, which is a few hundred bytes a song.

#include <cstdio>

#include <malloc.h>

#include "ProcessMemory.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/desktop/Window.h"
#include "engine/draw/DrawList.h"
#include "profile/ProfileHelper.h"
#include "songs/catalogue/SongManager.h"
#include "support/HomeGame.h"
#include "support/MixRecorder.h"
#include "support/TestPlayer.h"

using namespace Tovrenix;
using namespace Tovrenix::Melodrift;

namespace {

class PlayingGame : public Owner {
public:
    PlayingGame() {
        game.frameTime = 1.0 / 30;
        App().onFrame.Connect(*this, [this, &recorder = MixRecorder::Attach()] {
            // What the test host keeps for tests to look at is no part of the game.
            recorder.Forget();
            game.log.clear();
            if (App().clock.FrameCount() % FramesPerPicture != 0) return;
            App().Draw(list);
            TestHost::OffscreenWindow().DrawAndFinish(list);
        });
        game.Start();
    }

    static std::size_t SongCount() { return GameManager::Instance().StoreData().listAllSongs.size(); }

    void PlayNextSong(int milestone) {
        const auto& songs = GameManager::Instance().StoreData().listAllSongs;
        ProfileHelper::Instance().AddLives(1);
        SongManager::Instance().TryToPlay(songs[played++ % songs.size()], "SongList");
        game.WaitFor(Scenes::MainGame);
        TestPlayer player(game);
        player.Start();
        player.PlayToMilestone(milestone);
        player.Miss();
        game.Press("giveUp");
        game.WaitFor(Scenes::ResultUI);
        ClosePopups(6);
        game.Press("ResultUI/home");
        ClosePopups(1);
        for (const char* control : {"battleTab", "achievements", "close", "songsTab", "diamonds", "close"}) {
            game.Press(control);
            game.Wait(0.7);
        }
    }

private:
    static constexpr int FramesPerPicture = 20;

    void ClosePopups(double firstWait) {
        game.Wait(firstWait);
        while (game.FrontScene() != GetName(SceneManager::Instance().CurrentScene)) {
            game.Back();
            game.Wait(2);
        }
    }

    HomeGame game;
    DrawList list;
    std::size_t played = 0;
};

/// Resident memory that is not a mapped file.
double OwnMegabytes() {
    malloc_trim(0);
    return MegabytesOf("RssAnon:");
}

/// Plays each song of the catalogue once and returns the mean of `OwnMegabytes` after each. What a song
/// leaves loaded differs by a few MiB from song to song, and a whole round evens that out.
double RoundMegabytes(PlayingGame& game, int milestone) {
    const std::size_t songs = PlayingGame::SongCount();
    double sum = 0;
    for (std::size_t song = 0; song < songs; ++song) {
        game.PlayNextSong(milestone);
        sum += OwnMegabytes();
    }
    return sum / static_cast<double>(songs);
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int ThreeCrowns = 6;
    constexpr int OneStar = 1;
    Log::SetEcho(false);
    PlayingGame game;
    if (argc > 1 && std::string_view(argv[1]) == "peak") {
        for (int song = 0; song < 5; ++song) game.PlayNextSong(ThreeCrowns);
        std::printf("%f\n", MegabytesOf("VmHWM:"));
        return 0;
    }
    constexpr int WarmUp = 40;
    constexpr int Soak = 200;
    for (int song = 0; song < WarmUp; ++song) game.PlayNextSong(OneStar);
    // The two rounds begin 200 songs apart.
    const double first = RoundMegabytes(game, OneStar);
    for (std::size_t song = PlayingGame::SongCount(); song < Soak; ++song) game.PlayNextSong(OneStar);
    std::printf("%f\n", RoundMegabytes(game, OneStar) - first);
}
