#include <fmt/core.h>

#include "Figure.h"
#include "core/data/GameManager.h"
#include "engine/desktop/Window.h"
#include "engine/draw/DrawList.h"
#include "engine/widgets/ScrollView.h"
#include "songs/catalogue/SongManager.h"
#include "support/HomeGame.h"

namespace Tovrenix::Melodrift {
namespace {

/// The song list on a tab of so many songs, each with words of its own.
class ScrolledList {
public:
    explicit ScrolledList(int songCount) {
        game.Start();
        SongCategory& tab = SongManager::Instance().Category(SongTab::Western);
        tab.ClearSongs();
        for (int i = 0; i < songCount; ++i)
            tab.AddSong(
                std::make_shared<SongDataModel>(SongDataModel{.ID = i,
                                                              .name = fmt::format("Sonata No. {}", 1000 + i),
                                                              .author = fmt::format("Composer {}", 1000 + i),
                                                              .storeID = fmt::format("song{}", i)}));
        game.Press("tab_western");
        game.Wait(1);
    }

    /// Seconds that so many whole frames take. The list turns round at its ends, so the short one meets
    /// rows that it has shown before, and the long one never does.
    double Scroll(int frames) {
        constexpr float BriskFling = 40;
        auto& list = game.Find<ScrollView>("songs");
        return TimeOf([&] {
            for (int frame = 0; frame < frames; ++frame) {
                if (list.Offset() >= list.MaxOffset()) direction = -1;
                if (list.Offset() <= 0) direction = 1;
                list.ScrollTo(list.Offset() + direction * BriskFling);
                game.Step();
                App().Draw(drawn);
                TestHost::OffscreenWindow().DrawAndFinish(drawn);
            }
        });
    }

private:
    HomeGame game;
    DrawList drawn;
    float direction = 1;
};

const Figure songListGrowth("song_list_growth", "x", 1.2, [] {
    ScrolledList few(30), many(5000);
    // In turns, so that a busy machine slows both alike.
    std::vector<double> ratios;
    for (int turn = 0; turn < 21; ++turn) {
        const double base = few.Scroll(60);
        ratios.push_back(many.Scroll(60) / base);
    }
    return Percentile(ratios, 0.5);
});

}  // namespace
}  // namespace Tovrenix::Melodrift
