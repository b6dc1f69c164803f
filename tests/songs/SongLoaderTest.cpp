/*
 * Loads songs through SongLoader from its different sources (built-in data, a local server, cover
 * data and cache files) and checks what reaches the screen. Load hands the loader the fixture's
 * callbacks, which record the outcome, the parse progress and the tiles, and then runs the game
 * until an outcome is there. The tests tell the sources apart indirectly: progress is reported
 * only when notes are parsed, and the server counts its hits. Most of them vary `remote`, which
 * LoadCover also copies.
 */
#include <gtest/gtest.h>

#include "core/data/GameManager.h"
#include "engine/base/Files.h"
#include "platform/Encryption.h"
#include "songs/SongLoader.h"
#include "songs/catalogue/SongManager.h"
#include "songs/tiles/SongTileData.h"
#include "support/LoopbackServer.h"
#include "support/Sandbox.h"
#include "support/TestMidi.h"

namespace Tovrenix::Melodrift {
namespace {

class SongLoaderTest : public testing::Test {
protected:
    // Clears the last load's records, so that an old outcome cannot end the wait in Load. This
    // runs before the loader starts, since arguments are evaluated first.
    SongLoadCallbacks Callbacks() {
        outcome.clear();
        progress.clear();
        return {.onDownloadError = [this](const std::string&) { outcome = "download error"; },
                .onParseError = [this](const std::string&) { outcome = "parse error"; },
                .onParseProgress = [this](float share) { progress.push_back(share); },
                .onParseComplete =
                    [this](LevelDataModel level, std::vector<TileData> built) {
                        outcome = level.IsJsonScore() ? "score" : "midi";
                        tiles = std::move(built);
                    }};
    }

    std::string Load(const SongDataModel& song) {
        SongLoader::Instance().Load(song, screen, Callbacks());
        EXPECT_TRUE(game.WaitForOutside([&] { return !outcome.empty(); }));
        return outcome;
    }

    // Returns a copy that a test can spoil without touching the catalogue. The id has to be in the
    // catalogue, because the result is dereferenced at once.
    SongDataModel Builtin(std::string_view storeID) {
        GameManager::Instance().LoadBuiltinStoreData();
        return *SongManager::FindSong(storeID, GameManager::Instance().StoreData().listAllSongs);
    }

    std::string LoadCover(std::optional<std::string> base64, const std::string& id = "cover") {
        // Captures by copy, because the loader keeps this function after LoadCover has returned.
        SongLoader::Instance().getCoverData = [=](const std::string& asked, SongLoader::CoverReply reply) {
            EXPECT_EQ(asked, id);
            reply(base64);
        };
        SongDataModel cover = remote;
        cover.ID = SongDataModel::CoverID;
        cover.storeID = id;
        return Load(cover);
    }

    // Stands before `remote`, whose initializer asks it for the song's address; members are
    // initialized in the order of their declaration.
    LoopbackServer server;
    Sandbox game;
    Owner screen;
    SongDataModel remote{.songURL = server.Url("/song.mid"),
                         .storeID = "remote",
                         .version = 1,
                         .maxBPM = 240,
                         .ticksPerTile = 240,
                         .speedModifier = 1};
    std::string outcome;
    std::vector<float> progress;
    std::vector<TileData> tiles;
};

TEST_F(SongLoaderTest, BuiltinSongsNeedNoNetworkAndWriteNoCache) {
    EXPECT_EQ(Load(Builtin("twinkle_pt")), "midi");
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(Load(Builtin("JingleBells")), "score");
    for (const std::string& file : Files::List(game.dataFolder.Path())) EXPECT_FALSE(file.ends_with(".nuna"));
}

TEST_F(SongLoaderTest, ADownloadedSongIsBuiltOncePerVersion) {
    server.Serve("/song.mid", TestMidi::Scale(25));
    ASSERT_EQ(Load(remote), "midi");
    // Progress comes after every tenth note: of 25 notes, the 10th and the 20th report, with their
    // indices 9 and 19 as the share.
    EXPECT_EQ(progress, (std::vector{9 / 25.f, 19 / 25.f}));
    const std::vector<TileData> built = tiles;

    EXPECT_EQ(Load(remote), "midi");
    // No progress means that the tiles came from the cache and were not parsed again.
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(tiles, built);

    // A damaged cache is built anew from the download that was kept, so the server still counts
    // one hit.
    game.dataFolder.Write("remote.nuna", "damaged");
    EXPECT_EQ(Load(remote), "midi");
    EXPECT_EQ(tiles, built);
    EXPECT_EQ(server.Hits("/song.mid"), 1);

    server.Serve("/song.mid", TestMidi::Scale(3));
    // The new version makes both the cached tiles and the kept download out of date; three tiles
    // show that the new file was fetched.
    ++remote.version;
    EXPECT_EQ(Load(remote), "midi");
    EXPECT_EQ(tiles.size(), 3u);
}

TEST_F(SongLoaderTest, AStaleBuiltinCacheHidesTheCacheFile) {
    remote.storeID = "twinkle_pt";
    // Differs from the version of the built-in cache under the same id, so that cache is found but
    // does not fit.
    remote.version = 77;
    EXPECT_EQ(Load(remote), "download error");
    server.Serve("/song.mid", TestMidi::Scale(25));
    // The first load could leave a cache file behind, yet the second one parses again: the stale
    // built-in cache is found first and the file is not consulted.
    for (int load = 0; load < 2; ++load) {
        EXPECT_EQ(Load(remote), "midi");
        EXPECT_FALSE(progress.empty());
    }
}

TEST_F(SongLoaderTest, ARetryAfterABadDownloadAsksTheServerAgain) {
    server.Serve("/song.mid", "<html>Log in to this network</html>");
    EXPECT_EQ(Load(remote), "parse error");
    // This only helps if the page received before was not kept as the song's download.
    server.Serve("/song.mid", TestMidi::Scale(3));
    EXPECT_EQ(Load(remote), "midi");
}

TEST_F(SongLoaderTest, WhatCannotBePlayedIsAnError) {
    const auto base64 = Encryption::ToBase64;
    EXPECT_EQ(LoadCover({}), "download error");
    EXPECT_EQ(LoadCover(""), "download error");
    EXPECT_EQ(LoadCover("not base64!"), "download error");
    EXPECT_EQ(LoadCover(base64(MidiFile{.tracks = {TestMidi::Track({{0, 240}})}}.Write())), "parse error");
    EXPECT_EQ(LoadCover(base64(TestMidi::Song({{0, 240}}, {}))), "parse error");
    // Set on `remote`, because LoadCover makes its cover from a copy of it.
    remote.ticksPerTile = 0;
    EXPECT_EQ(LoadCover(base64(TestMidi::Scale(3))), "parse error");

    SongDataModel cached = Builtin("twinkle_pt");
    cached.speedModifier = 0;
    EXPECT_EQ(Load(cached), "parse error");
    SongDataModel score = Builtin("JingleBells");
    score.maxBPM = 0;
    EXPECT_EQ(Load(score), "parse error");
    score = Builtin("JingleBells");
    // Nothing but the folder part is added, so the refusal is due to the path in the name.
    score.name = "../json/" + score.name;
    EXPECT_EQ(Load(score), "parse error");

    // A cache file is only ever written with tiles and a tempo; one without either is refused, not played.
    remote.ticksPerTile = 240;
    // The first lacks tiles and the second a tempo. The server has nothing to serve here, so a
    // parse error instead of a download error shows that the loader stops at such a cache.
    const SongTileData unplayable[] = {
        {.songDataModel = remote, .BPM = 120, .tickPerQuarterNote = 480},
        {.songDataModel = remote, .tileList = {{}}, .tickPerQuarterNote = 480}};
    for (const SongTileData& cache : unplayable) {
        game.dataFolder.Write("remote.nuna", cache.Serialize());
        EXPECT_EQ(Load(remote), "parse error") << cache.BPM;
    }
}

TEST_F(SongLoaderTest, AnIdThatIsAPathSkipsBothCaches) {
    const std::string song = Encryption::ToBase64(TestMidi::Scale(3));
    // The folder exists, so a missing cache file for inner/cover cannot be put down to a write
    // that failed. The third id is the ten characters of twinkle_pt and a zero character, hence
    // the length 11. Three tiles each time show that the cover was used and not the built-in song.
    ASSERT_TRUE(Files::MakeFolders(game.dataFolder / "inner"));
    for (const std::string& id :
         std::vector<std::string>{"./twinkle_pt", "inner/cover", {"twinkle_pt\0", 11}}) {
        EXPECT_EQ(LoadCover(song, id), "midi");
        EXPECT_EQ(tiles.size(), 3u);
        EXPECT_FALSE(Files::Exists(game.dataFolder / (id + ".nuna")));
    }
}

TEST_F(SongLoaderTest, NothingReachesAScreenThatIsGone) {
    server.Serve("/song.mid", TestMidi::Scale(25));
    SongLoader::Instance().Load(remote, screen, Callbacks());
    screen.Expire();
    // The cache file shows that the work went on without the screen; the extra frames then give
    // any late callback time to arrive.
    ASSERT_TRUE(game.WaitForOutside([&] { return Files::Exists(game.dataFolder / "remote.nuna"); }));
    game.Step(5);
    EXPECT_EQ(outcome, "");
    EXPECT_TRUE(progress.empty());
}

}  // namespace
}  // namespace Tovrenix::Melodrift
