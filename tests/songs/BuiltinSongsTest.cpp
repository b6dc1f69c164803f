/*
 * Checks the songs that come with the game: each can be loaded, has sound in its tiles and can be
 * played to three crowns, and together they fill the catalogue. The song files in the source
 * folder supply the parameters, so a new file there is tested without a change here. For each song
 * the tiles are inspected first, then a test player plays it and the log is searched for
 * complaints. One more test records the mixed sound of a known tune and measures its pitch and
 * timing.
 */
#include <set>

#include <gtest/gtest.h>

#include "core/audio/AudioManager.h"
#include "core/data/GameManager.h"
#include "engine/base/Files.h"
#include "platform/Json.h"
#include "songs/SongLoader.h"
#include "songs/catalogue/SongManager.h"
#include "songs/score/ScoreDecoder.h"
#include "songs/score/ScoreNotation.h"
#include "songs/tiles/TileBuilder.h"
#include "support/MixRecorder.h"
#include "support/Paths.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int ThreeCrowns = 6;

std::vector<std::string> StoreIds() {
    std::vector<std::string> ids;
    for (const std::string& file : Files::List(Paths::Source() + "/assets/songs"))
        ids.push_back(file.substr(0, file.rfind('.')));
    return ids;
}

const SongList& AllSongs() {
    return GameManager::Instance().StoreData().listAllSongs;
}

/// In seconds, found by playing each track alone before a chapter of one note.
std::set<float> TrackLengthsOfScore(const SongDataModel& song) {
    const Json chapter = Json::Parse(App().LoadResource("json/" + song.name).value()).value()["musics"][0];
    std::set<float> lengths;
    for (std::size_t track = 0; track < chapter["scores"].Size(); ++track) {
        Json alone = chapter;
        // The score is cut down to one track, followed by a chapter with a single note. That note
        // starts where the track ends, so the time of the last decoded note is the track's length.
        alone.Set("scores", Json::Array({chapter["scores"][track]}));
        alone.Set("instruments", Json::Array({chapter["instruments"][track]}));
        const Json marker = Json::Object({{"scores", Json::Array({"c[L]"})}});
        const Json score = Json::Object({{"baseBpm", 100}, {"musics", Json::Array({alone, marker})}});
        lengths.insert(
            DecodeScoreLevel({.isRiredEraze = 4}, score.Dump()).value().noteData.back().timeAppear);
    }
    return lengths;
}

void ExpectSoundTiles(const SongDataModel& song, LevelDataModel level, const std::vector<TileData>& tiles) {
    EXPECT_GE(tiles.size(), 90u);
    // Silence is judged by start time, not by tile: a tile without sound is accepted if another
    // tile starting at the same moment has one.
    std::map<float, int> soundsByRow;
    std::size_t soundCount = 0;
    for (const TileData& tile : tiles) {
        int& sounds = soundsByRow[tile.startTime];
        int ofTile = 0;
        // A duet tile's sounds are looked up in the level under the index of its first note. Other
        // tiles carry their own.
        for (const NoteData& note :
             tile.duetNode ? level.dicDuetNote.at(tile.notes.at(0).indexId).GetSuiableSoundPlay(0)
                           : tile.notes) {
            // This id marks a duet and is no sound. Counting it would hide a silent tile.
            if (note.nodeID == SoundId::Duet) continue;
            EXPECT_TRUE(ScoreNotation::NameOf(note.nodeID)) << "unknown note " << note.nodeID;
            ++sounds;
            ++soundCount;
            ++ofTile;
        }
        EXPECT_LE(ofTile, AudioManager::MostNotesATile)
            << "the mixer has no room for the tile at " << tile.startTime;
    }
    for (const auto& [time, sounds] : soundsByRow) EXPECT_GT(sounds, 0) << "silent tile at " << time << " s";

    if (level.IsJsonScore()) {
        // The lengths form a set, so a single entry means that all tracks end at the same time.
        // One track that is longer or shorter adds a second entry.
        EXPECT_EQ(TrackLengthsOfScore(song).size(), 1u);
    } else {
        const std::string midi = Files::Read(Paths::Build() + "/midi/" + song.storeID + ".mid").value();
        // A sound that no tile picks up would not be heard in play. Equal counts rule that out,
        // for example for notes after the last tile. The MIDI file is read from the build folder,
        // so the build must have made it first.
        EXPECT_EQ(soundCount, DecodeMidiLevel(song, midi).value().playbackData.size())
            << "sounds beyond the tiles";
    }
}

class BuiltinSong : public testing::TestWithParam<std::string> {};

TEST_P(BuiltinSong, PlaysToThreeCrowns) {
    TestGame game;
    game.frameTime = 1.0 / 30;
    game.LaunchAndStayOnSplash();
    const SongPtr song = SongManager::FindSong(GetParam(), AllSongs());
    ASSERT_TRUE(song);

    const Owner test;
    bool loaded = false;
    SongLoader::Instance().Load(*song, test,
                                {.onParseComplete = [&](LevelDataModel level, std::vector<TileData> tiles) {
                                    ExpectSoundTiles(*song, std::move(level), tiles);
                                    loaded = true;
                                }});
    // The load may finish some frames later. No handler for failure is passed, so a song that
    // cannot be loaded shows up here as loaded staying false.
    ASSERT_TRUE(game.WaitUntil([&] { return loaded; }));

    OpenSong(game, song->storeID);
    TestPlayer player(game);
    player.Start();
    player.PlayToMilestone(ThreeCrowns);
    // A song can reach its crowns and still have logged an error, so the log is searched as well.
    for (const char* complaint : {"Super Error", "Super error", "super error", "Error:", "error Fix String"})
        EXPECT_FALSE(game.Logged(complaint)) << complaint;
}

// The store id becomes part of the test's name. GoogleTest allows only letters, digits and
// underscores there and no duplicates, which limits how a song file may be named.
INSTANTIATE_TEST_SUITE_P(Catalogue, BuiltinSong, testing::ValuesIn(StoreIds()),
                         [](const testing::TestParamInfo<std::string>& song) { return song.param; });

TEST(BuiltinSongs, FillEveryTabFormatAndEarlyLevel) {
    Sandbox sandbox;
    ASSERT_TRUE(GameManager::Instance().LoadBuiltinStoreData());
    const auto count = [](int SongDataModel::*field, int value) {
        // The field serves as the projection. It works on a list of pointers because a member
        // pointer is invoked through whatever the element points to.
        return std::ranges::count(AllSongs(), value, field);
    };
    EXPECT_GE(AllSongs().size(), 32u);
    for (int tab = 1; tab <= 7; ++tab) EXPECT_GE(count(&SongDataModel::category, tab), 4) << "tab " << tab;
    for (int variant = 1; variant <= 4; ++variant) EXPECT_GE(count(&SongDataModel::isRiredEraze, variant), 2);
    EXPECT_GE(count(&SongDataModel::isRiredEraze, 0), 10);
    // Each of the first 20 levels must unlock at least one song and at most three.
    for (int level = 1; level <= 20; ++level) {
        EXPECT_GE(count(&SongDataModel::LvToUnlock, level), 1) << "level " << level;
        EXPECT_LE(count(&SongDataModel::LvToUnlock, level), 3) << "level " << level;
    }
    // The table's last row closes it and is never reached.
    const int closingLevel = GameManager::Instance().configUserLevel.GetLevelMax();
    for (const SongPtr& song : AllSongs()) EXPECT_LT(song->LvToUnlock, closingLevel) << song->storeID;
    for (const std::string_view id : SongManager::DEFAULT_FIRST_SONGS)
        EXPECT_TRUE(SongManager::FindSong(id, AllSongs())) << id;
    const SongList& premium = GameManager::Instance().StoreData().listPremiumSongs;
    EXPECT_TRUE(SongManager::FindSong(GameConfigs().freeSongId, premium));
    // A battle's title tile marks the songs of this list as premium: ours must be exactly the priced ones.
    for (const SongPtr& song : AllSongs())
        EXPECT_EQ(std::ranges::count(GameConfigs().battlesPremiumSongs, song->ID) > 0,
                  std::ranges::count(premium, song) > 0)
            << song->storeID;
}

TEST(BuiltinSongs, TwinkleIsHeardInTuneAndInTime) {
    TestGame game;
    game.LaunchAndStayOnSplash();
    OpenSong(game, "twinkle_pt");
    // The recorder is attached before the player starts, so the first note is in the recording.
    const MixRecorder& recorder = MixRecorder::Attach();
    TestPlayer player(game);
    player.Start();
    const double start = App().clock.Time();
    // The 15 rows checked below last 15 * 60 / 168 = 5.4 s, which leaves about 1.6 s for the
    // lead-in.
    ASSERT_TRUE(player.PlayUntil([&] { return App().clock.Time() > start + 7; }));

    const std::span<const float> mix = recorder.mix;
    // Rows are counted from the first audible sample, so the length of the lead-in does not
    // matter.
    const std::size_t first =
        std::ranges::find_if(mix, [](float sample) { return sample > 0.01f; }) - mix.begin();
    const int rate = recorder.SampleRate();
    // Samples in one row at 168 rows a minute. At 44,100 Hz this is 15,750; at other rates the
    // fraction is dropped.
    const std::size_t row = rate * 60 / 168;
    ASSERT_GT(mix.size(), first + 15 * row);
    for (int index = -1; const int note : {72, 72, 79, 79, 81, 81, 79, 0, 77, 77, 76, 76, 74, 74, 72}) {
        // The first three quarters of the row are measured, which keeps the next note out. This
        // line also moves index on, so it has to come before the rest is skipped.
        const std::span<const float> sound = mix.subspan(first + ++index * row, row * 3 / 4);
        if (note == 0) continue;
        EXPECT_NEAR(CentsOffPitch(sound, rate, note), 0, 12) << "row " << index;
        // The right note must be at least as strong as each of the twelve semitones from 72 to 83.
        // It is compared with itself too, which is why equality has to pass.
        for (int other = 72; other <= 83; ++other)
            EXPECT_GE(StrengthAt(sound, rate, note), StrengthAt(sound, rate, other))
                << "row " << index << ", " << other;
    }
}

}  // namespace
}  // namespace Tovrenix::Melodrift
