/*
 * Feeds small hand-written scores to the decoder as JSON and compares the resulting tiles as short
 * text. Chapter and Level build the JSON, Decode runs DecodeScoreLevel on it, and Tiles passes the
 * level on to TileBuilder and prints the outcome with the help of Sounds. Times are doubled for
 * printing, so with a baseBeats of 0.5 one printed row is the length of a single [L].
 */
#include <gtest/gtest.h>

#include "engine/base/Strings.h"
#include "platform/Json.h"
#include "songs/score/ScoreDecoder.h"
#include "songs/tiles/TileBuilder.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

std::optional<LevelDataModel> Decode(const std::string& json, int variant = 2) {
    return DecodeScoreLevel({.maxBPM = 240, .isRiredEraze = variant}, json);
}

Json Chapter(const std::vector<std::string>& tracks, const Json& instruments = {}, double baseBeats = 0.5) {
    Json scores = Json::Array();
    for (const std::string& track : tracks) scores.Append(track);
    return Json::Object({{"baseBeats", baseBeats}, {"scores", scores}, {"instruments", instruments}});
}

// value() throws when the decoder refuses the score, so a test that expects a refusal has to call
// Decode instead.
LevelDataModel Level(std::initializer_list<Json> chapters, int variant = 2) {
    return Decode(Json::Object({{"baseBpm", 90}, {"musics", Json::Array(chapters)}}).Dump(), variant).value();
}

/// Each sound's id, with its delay in rows unless that is 0.
std::string Sounds(const std::vector<NoteData>& notes, float start) {
    std::string text;
    for (const NoteData& note : notes) {
        text += fmt::format(" {}", note.nodeID);
        // A note at time 0.75 in a tile that starts at 0.5 prints as +0.5.
        if (note.timeAppear != start) text += fmt::format("+{:.3g}", 2 * (note.timeAppear - start));
    }
    return text;
}

/// Each tile as its row, "x" and its score when long, and its sounds.
std::string Tiles(LevelDataModel level) {
    std::vector<std::string> texts;
    for (const TileData& tile : TileBuilder::BuildAll(level))
        texts.push_back(fmt::format("{}{}:{}", 2 * tile.startTime,
                                    tile.type == TileType::LongNote ? fmt::format("x{}", tile.score) : "",
                                    Sounds(tile.notes, tile.startTime)));
    return Strings::Join(texts, "; ");
}

TEST(ScoreDecoder, ReadsEveryForm) {
    struct Case {
        const char* what;
        std::vector<std::string> tracks;
        std::string tiles;
        int variant = 2;
    };
    // The length letters add up: K is 2 rows, L 1 and M 0.5, so d1[LM] starts at row 2, after the
    // chord's [K], and e1[JKL] at 2 + 1.5 = 3.5. Of the rests, S takes 4 rows, T 2, U 1 and V 0.5.
    // A text that cannot be read still takes one row, so the c1 after a ? stands at row 1. A name
    // that the decoder does not know sounds as 201.
    const Case cases[] = {
        {"names", {"C-3[L],#A-1[L],c[L],a1[L],c5[L]"}, "0: 12; 1: 46; 2: 48; 3: 69; 4: 108"},
        {"unknown names", {"#c5[L],#e1[L],C1[L],c-1[L]"}, "0: 201; 1: 201; 2: 201; 3: 201"},
        {"chord and lengths", {"(c1.e1.g1)[K],d1[LM],e1[JKL]"}, "0x2: 60 64 67; 2x1: 62; 3.5x7: 64"},
        {"no length", {"c1[H],d1[L]"}, "1: 62"},
        {"rests", {"c1[L],S,d1[L],TUV,e1[L]"}, "0: 60; 5: 62; 9.5: 64"},
        {"a rest over accompaniment", {"c1[L],U", "c[L],V,d[M]"}, "0: 60 48; 1: 50+0.5"},
        {"half rows join their row's first tile", {"c1[M],d1[M]", "V,c[M]"}, "0: 60 48+0.5; 0.5: 62"},
        {"even ornament", {"(c1@d1)[K],(e1@f1)[J]"}, "0x2: 60 62+1; 2x4: 64 65+1"},
        {"arpeggio", {"(c1~e1~g1)[L]"}, "0: 60 64+0.25 67+0.5"},
        {"trill", {"(c1^d1)[L]"}, "0: 60 62+0.2 60+0.4 62+0.6"},
        {"stack", {"6<c1[K],e1.g1[L]>,d1[L]"}, "0x2: 60 64 67; 2: 62"},
        {"stack with an unreadable piece", {"6<?,e1[K]>,d1[L]"}, "0x2: 64; 2: 62"},
        {"other forms", {"3<c1[K]>,d1[L]"}, "1: 62"},
        {"a duet off the tile track", {"c1[K]", "5<c[L],d[L]>,e[L]"}, "0x2: 60 52+1"},
        {"unreadable texts", {"?,c1[L],5<?,?>,d1[L]", "c[L]"}, "1: 60; 3: 62"},
        {"an opening bracket", {"<?>,c1[L]"}, "1: 60"},
        {"segments align", {"c1[K];d1[L]", "c[M];d[L]"}, "0x2: 60 48; 2: 62 50"},
        {"segments run on", {"c1[K];d1[L]", "c[M];d[L]"}, "0x2: 60 48 50+1; 2: 62", 4},
        {"silences close, then short ones too",
         {"c1[L],T,d1[L],V,e1[L]", "TU,V,d[M]"},
         "0: 60; 1: 62 50+0.5; 2: 64",
         1},
        {"short silences and those at a segment's end stay",
         {"c1[L],V,d1[L],T;e1[L]"},
         "0: 60; 1.5: 62; 4.5: 64",
         3}};
    // With variant 1, closing T and V shifts both tracks: d1 moves from row 3 to 1, d from 3.5 to
    // 1.5 and e1 from 4.5 to 2. With variant 4 each track runs on by itself: c[M] ends at 0.5, and
    // the d of the next segment begins at row 1, under the long c1, not at row 2 with d1.
    for (const Case& c : cases) EXPECT_EQ(Tiles(Level({Chapter(c.tracks)}, c.variant)), c.tiles) << c.what;
}

TEST(ScoreDecoder, ChaptersFollowEachOtherWithTheirOwnUnit) {
    // c1[LM] ends at row 1.5, and the second chapter starts on the next whole row, 2. Its
    // baseBeats is half as large, so an [L] there lasts 2 printed rows: d1 takes two, U two more,
    // and e1 follows at 6.
    const LevelDataModel level = Level({Chapter({"c1[LM]"}), Chapter({"d1[L],U,e1[M]"}, {}, 0.25)});
    EXPECT_EQ(Tiles(level), "0x1: 60; 2x2: 62; 6: 64");
    EXPECT_EQ(level.BPM, 90);
    EXPECT_EQ(level.tickPerQuarterNote, 888);
}

TEST(ScoreDecoder, EachInstrumentHasItsNames) {
    const Sandbox game;
    // A track takes the instrument at its own index. The fifth has none and sounds like the piano,
    // with f as 53, where the drum has 3065. C-1 is unknown to bass and gives 201, while bass2
    // plays it as 2036.
    const Json instruments = Json::Array({"piano", "bass", "bass2", "try_drum"});
    EXPECT_EQ(
        Tiles(Level({Chapter({"c1[L]", "(E-1.C-1)[L]", "C-1[L]", "(f.C-1.c)[L]", "f[L]"}, instruments)})),
        "0: 60 1040 201 2036 3065 3036 201 53");
    const std::vector<LogLine> log = App().log.TakeRecent();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].text, "Super Error Bass1:C-1");
    EXPECT_EQ(log[1].text, "Super Error Note Drum:c");
}

TEST(ScoreDecoder, ADuetsTilesTakeTurnsEvenAfterASilenceWasClosed) {
    // The duet starts at row 3, after d1[L] and T, and c lies under it after TU. Closing T moves
    // both to row 1, which is time 0.5, so the duet's stored notes have to move along with its
    // tiles.
    LevelDataModel level = Level({Chapter({"d1[L],T,5<?,c1[M],e1[M]>,d1[L]", "TU,c[L]"})}, 1);
    const std::vector<TileData> tiles = TileBuilder::BuildAll(level);
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[1].subType, TileType::Dual);
    EXPECT_EQ(tiles[2].startTime, 0.5f);
    // Only the sum is fixed: the two delays are opposite or both 0.
    EXPECT_EQ(tiles[2].soundDelay + tiles[1].soundDelay, 0);

    PTDuetNote& duet = level.dicDuetNote.at(tiles[1].notes.at(0).indexId);
    // Presses at 10, 11 and 12 alternate between the two turns. After the longer gap, from 12 to
    // 16, the first turn comes again although 202 would be next.
    const auto pressAt = [&](double time) { return Sounds(duet.GetSuiableSoundPlay(time), 0.5f); };
    EXPECT_EQ(pressAt(10), " 60 64+0.5 48");
    EXPECT_EQ(pressAt(11), " 202");
    EXPECT_EQ(pressAt(12), " 60 64+0.5 48");
    EXPECT_EQ(pressAt(16), " 60 64+0.5 48");
}

TEST(ScoreDecoder, RefusesWhatIsNoScore) {
    for (const char* json : {"", "[]", R"({"baseBpm":90})", R"({"baseBpm":90,"musics":[{}]})",
                             R"({"baseBpm":0,"musics":[{"scores":["c1[L]"]}]})"})
        EXPECT_FALSE(Decode(json)) << json;
    // A chapter with only a rest and one without tracks still decode, but yield no tiles.
    EXPECT_EQ(Tiles(Level({Chapter({"S"}), Chapter({})}, 1)), "");
}

}  // namespace
}  // namespace Tovrenix::Melodrift
