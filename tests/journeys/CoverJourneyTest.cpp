/*
 * Follows one song from the composer on one device to the player on another, through a shared
 * local backend. The author strikes the tune on the on-screen keyboard, saves it, reopens it and
 * publishes it; the listener searches for it and plays it by touch. The same list of note ids is
 * compared with the sounds on both devices, so a loss at any stage shows up. At the end the
 * backend is called directly with votes and with input it should turn down.
 */
#include <gtest/gtest.h>

#include "composer/ComposerManager.h"
#include "composer/RowText.h"
#include "composer/covers/UploadUserContentManager.h"
#include "core/data/GameManager.h"
#include "engine/draw/Display.h"
#include "engine/widgets/TextInput.h"
#include "songs/catalogue/SongManager.h"
#include "support/HomeGame.h"
#include "support/LocalServer.h"
#include "support/SoundLog.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {
namespace {

using Ids = std::vector<int>;

// The rows expected after saving and reopening, with a bar between rows and a comma between notes
// that share one. "G:5:1,C:6:1" is a chord. The E held for 3.5 seconds takes three rows: "E:6:3"
// and the two "E:6:0" after it.
constexpr const char* Tune = "C:5:1|E:5:1|G:5:1,C:6:1|E:6:3|E:6:0|E:6:0|D:6:1";

// The time between touch and release sets the length of the note, and the pause afterwards keeps
// two strikes apart.
void Strike(Sandbox& game, const std::string& key, double seconds = 0.05) {
    const Rect box = game.Find<Node>("keyboard/" + key).CanvasBounds();
    const Vec2 front = box.origin + box.size * Vec2{0.5f, 0.8f};
    game.Post(TouchEvent{0, TouchPhase::Began, front});
    game.Wait(seconds);
    game.Post(TouchEvent{0, TouchPhase::Ended, front});
    game.Wait(0.3);
}

void WriteTune(Sandbox& game) {
    for (const char* key : {"C1", "E1", "G1"}) Strike(game, key);
    // Rows count from zero, so this is the row of the G struck just before, and the C joins it as
    // a chord.
    game.Press("row2/C2");
    Strike(game, "E2", 3.5);
    Strike(game, "D2");
    game.Press("tempo");
    game.Press("tempoSlider");
    game.Back();
    game.Press("songName");
    // Clears the field first, so that the name is exactly what is typed next.
    game.Find<TextInput>("songName").SetValue("");
    game.Type("First (light)");
}

// Returns without waiting for the backend's answer; the caller waits until the song it expects is
// shown.
void Search(HomeGame& game, const std::string& words) {
    for (int i = 0; i < 4; ++i) {
        game.Press("scrollRight");
        game.Wait(0.3);
    }
    game.Press("tab_search");
    game.Press("searchName");
    game.Type(words);
    game.Press("search");
}

template <class Record, class Call>
Record Await(Sandbox& game, Call call) {
    // The outer optional tells whether a reply came, the inner one whether it carried a record. If
    // either is empty, value() throws, so the test stops instead of going on with a made-up
    // record.
    std::optional<std::optional<Record>> reply;
    call([&](const std::optional<Record>& record) { reply.emplace(record); });
    EXPECT_TRUE(game.WaitForOutside([&] { return reply.has_value(); }));
    return reply.value().value();
}

/// The backend's other functions, and what it does with input that the composer would never send.
void CheckVotesAndRefusals(Sandbox& game, const std::string& songId) {
    UploadUserContentManager& covers = UploadUserContentManager::Instance();
    const auto fetch = [&](const std::string& id) {
        return Await<ResponseGetCoverData>(game, [&](auto reply) { covers.GetCoverData(id, reply); }).data;
    };
    EXPECT_FALSE(fetch("../" + songId));

    EachCoverData second = fetch(songId).value();
    second.song = "../../second.mid";
    EachCoverData notMidi = second;
    notMidi.data = "AAAA";
    // The two covers differ only in their data. The path in the song name does not stop the first,
    // while the second is refused for data that is not MIDI.
    for (const auto& [cover, accepted] : {std::pair{second, true}, {notMidi, false}})
        EXPECT_EQ(
            Await<bool>(game, [&, cover = cover](auto reply) { covers.UploadUserContent(cover, reply); }),
            accepted);

    // However large the numbers, a call counts as one vote.
    Await<ResponseBaseResult>(game, [&](auto reply) { covers.RatingCover(songId, 1000, 0, 0, reply); });
    const auto ranked =
        Await<ResponseGetListCoverByName>(game, [&](auto reply) { covers.GetListCoverDataByRanking(reply); });
    // The published song and the one accepted copy; the refused cover must not have left an entry.
    ASSERT_EQ(ranked.data.size(), 2u);
    EXPECT_EQ(std::tuple(ranked.data[0].song_id, ranked.data[0].up_vote, ranked.data[0].ranking),
              std::tuple(songId, 1, 1));
}

TEST(CoverJourney, OnePlayerWritesAndPublishesASongAndAnotherFindsAndPlaysIt) {
    const LocalServer server({"backend"});
    HomeGame author;
    author.settings = server.settings;
    author.Start();
    author.Press("settingsTab");
    author.Press("composer");
    author.WaitFor(Scenes::Composer);
    author.Back();
    EXPECT_EQ(App().display.GetOrientation(), Orientation::Landscape)
        << "the first second ignores the way back";
    EXPECT_FALSE(GameManager::Instance().MusicBackgoundSource.IsPlaying());
    author.Wait(0.5);

    WriteTune(author);
    // Created only now, so the strikes that wrote the tune are not in the log.
    SoundLog heardByAuthor;
    author.Press("playFromStart");
    author.Wait(1);
    // Six sounds for eight notes in the text, because the rows that continue the held E do not
    // strike it again.
    const Ids notes{60, 64, 67, 72, 76, 74};
    EXPECT_EQ(heardByAuthor.TakeIds(), notes);

    // A reference to the live song, so it shows 0 rows after "new" and the tune again after
    // "open". The empty state in between proves that the notes came back from the saved file.
    const NoteRows& rows = ComposerManager::Instance().song.listLineNotes;
    for (const char* control : {"save", "noticeOk", "new"}) author.Press(control);
    EXPECT_EQ(rows.Count(), 0);
    for (const char* control : {"open", "First (light).mid", "publish", "terms", "confirmPublish"})
        author.Press(control);
    EXPECT_EQ(RowText(rows), Tune);
    ASSERT_TRUE(
        author.WaitForOutside([&] { return author.ShowsText("Publish midi file successfully !!!"); }));
    for (int i = 0; i < 3; ++i) author.Back();
    author.WaitFor(Scenes::HomeUI);
    EXPECT_EQ(App().display.GetOrientation(), Orientation::Portrait);
    EXPECT_TRUE(GameManager::Instance().MusicBackgoundSource.IsPlaying());

    HomeGame listener;
    listener.settings = server.settings;
    listener.Start();
    // A piece from the middle of "First (light)" in the other case, so the search must match parts
    // of names, ignore case and take the bracket literally.
    Search(listener, "ST (LI");
    ASSERT_TRUE(listener.WaitForOutside([&] { return listener.ShowsText("First (light).mid"); }));
    const SongDataModel cover = *SongManager::Instance().Category(SongTab::Search).Songs().at(0);
    EXPECT_EQ(cover.maxBPM, 3 * 150);
    listener.Press(cover.storeID + "/play");
    ASSERT_TRUE(listener.WaitForOutside([&] { return listener.Logged("GetCoverData:"); }));

    SoundLog heard;
    TestPlayer player(listener);
    player.Start();
    ASSERT_TRUE(player.PlayUntil([&] { return heard.sounds.size() >= notes.size(); }, 30));
    Ids played = heard.TakeIds();
    // Play may run past the sixth sound before the condition is checked, so only the first six are
    // compared.
    played.resize(notes.size());
    EXPECT_EQ(played, notes);

    CheckVotesAndRefusals(listener, cover.storeID);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
