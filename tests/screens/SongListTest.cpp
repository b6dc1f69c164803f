/*
 * Checks the song list from its row arithmetic up to the running screen. The two SongRows tests
 * work on plain numbers, while the SongListScreen tests start a whole game, write records straight
 * into the profile singleton and then look for rows and buttons by names built from a song's store
 * id. A record written after the start is brought to the screen by AnnounceNewProfile or by
 * opening a tab. The waits let game time pass before the screen is looked at.
 */
#include <gtest/gtest.h>

#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/widgets/TextInput.h"
#include "platform/Json.h"
#include "platform/http/HttpClient.h"
#include "profile/ProfileHelper.h"
#include "screens/songlist/SongListSceneController.h"
#include "songs/catalogue/SongManager.h"
#include "support/HomeGame.h"
#include "support/LoopbackServer.h"

namespace Tovrenix::Melodrift {
namespace {

using Kind = SongRows::Kind;

TEST(SongRows, SpecialRowsStandAmongTheSongs) {
    // Songs fill the positions that the special rows leave free: 0 to 2 hold songs 0 to 2, 4 to 6
    // hold songs 3 to 5, and so position 8 holds song 6. Ten songs, two special rows and the
    // closing padding make 13.
    const SongRows rows(10, {3, 7});
    EXPECT_EQ(rows.Count(), 13);
    EXPECT_EQ(rows.At(3).kind, Kind::EmptySlot);
    EXPECT_EQ(rows.At(7).kind, Kind::CrossPromotion);
    EXPECT_EQ(rows.At(8), (SongRows::Row{Kind::Song, 6}));
    EXPECT_EQ(rows.At(12).kind, Kind::Padding);
    EXPECT_EQ(rows.PositionOfSong(6), 8);
    // Position 9 lies just behind the last of nine songs, so it earns no row of its own: nine
    // songs and the padding make 10.
    EXPECT_EQ(SongRows(9, {9}).Count(), 10);
    EXPECT_EQ(SongRows().At(0).kind, Kind::Padding);
}

TEST(SongRows, EverySongAppearsOnceWhateverIsConfigured) {
    // The positions come negative, repeated, out of order, at zero and at the largest int, where
    // adding one would overflow.
    for (const std::vector<int>& special :
         {std::vector{1, 2, 3}, {-1, 4}, {2, 2}, {4, 0}, {2147483647, 2147483647}}) {
        const SongRows rows(8, special);
        std::vector<int> songs;
        for (int position = 0; position < rows.Count(); ++position)
            if (rows.At(position).kind == Kind::Song) songs.push_back(rows.At(position).song);
        EXPECT_EQ(songs, (std::vector{0, 1, 2, 3, 4, 5, 6, 7})) << testing::PrintToString(special);
    }
}

class SongListScreen : public testing::Test {
protected:
    /// Gives the player a record of the catalogue's song at that position.
    static PlayerSong& Own(std::size_t position, int stars = 0, int crowns = 0) {
        // Stars and crowns are overwritten on each call while favorite is left as it was, so a
        // second call for the same position has to repeat its numbers.
        PlayerSong& record = ProfileHelper::Instance().AddSong(Catalogue().at(position)->storeID);
        record.stars = stars;
        record.crowns = crowns;
        return record;
    }
    static const SongList& Catalogue() { return GameManager::Instance().StoreData().listAllSongs; }
    void AnnounceNewProfile() {
        // The lists are refreshed before the message goes out, so that its listeners find the new
        // records.
        SongManager::Instance().RefreshMySongs();
        MessageBus::Annouce({MessageBusType::UserDataChanged});
        game.Wait(0.6);
    }
    void OpenSearch() {
        for (int i = 0; i < 4; ++i) {
            game.Press("scrollRight");
            game.Wait(0.3);
        }
        game.Press("tab_search");
    }

    HomeGame game;
};

TEST_F(SongListScreen, ARowShowsThePlayersRecordAndStartsItsSong) {
    game.Start();
    const std::string mastered = Own(0, 3, 2).id;
    Own(1, 2).favorite = true;
    const std::string begun = Own(1, 2).id;
    Own(2, 1);
    AnnounceNewProfile();
    game.ShootAllShapes("HomeUI");
    EXPECT_FALSE(game.IsShown(begun + "/endless"));

    game.Press(mastered + "/endless");
    // The tap is aimed at a point on the canvas, just after the first press has begun a game, to
    // show that the session keeps the first song and its endless mode.
    game.Tap(game.Lookup(begun + "/play")->CanvasBounds().Centre());
    EXPECT_EQ(GameManager::Instance().SessionData().song->storeID, mastered);
    EXPECT_TRUE(GameManager::Instance().SessionData().endless)
        << "a second tap changed the game that is starting";
}

TEST_F(SongListScreen, FavouritesComeAndGo) {
    game.Start();
    const std::string id = Own(0).id;
    game.Press("tab_favorite");
    game.Wait(0.6);
    EXPECT_TRUE(game.ShowsText("No favourites yet"));
    game.Shoot("HomeUI-no-favorites");

    game.Press("tab_main");
    game.Press(id + "/favorite");
    game.Press("tab_favorite");

    EXPECT_FALSE(game.ShowsText("No favourites yet"));
    game.Press(id + "/favorite");
    EXPECT_FALSE(ProfileHelper::Instance().GetSong(id)->favorite);
    EXPECT_TRUE(game.IsShown(id)) << "the row stays, so that a slip can be undone";
}

TEST_F(SongListScreen, ASongWithoutARecordHasNoFavouriteButton) {
    game.Start();
    const SongPtr unplayed = Catalogue().back();
    // The test rests on the last song having no record, so it stops here if a new profile ever
    // brings one.
    ASSERT_FALSE(ProfileHelper::Instance().GetSong(unplayed->storeID));
    game.Find<SongListSceneController>().ScrollToSong(*unplayed);
    game.Wait(0.8);
    EXPECT_TRUE(game.CanPress(unplayed->storeID + "/play"));
    EXPECT_FALSE(game.IsShown(unplayed->storeID + "/favorite"));
    game.Shoot("HomeUI-category");
}

TEST_F(SongListScreen, SongsOfAProfileThatCameWhileAwayAreListed) {
    game.Start();
    game.Press("battleTab");
    game.Wait(0.5);
    // The record is added while the battle tab is in front, so the list has to catch up when it is
    // opened again. A favourite button needs a record, which makes it the sign that the row was
    // built from the new profile.
    const std::string id = Own(Catalogue().size() - 1).id;
    AnnounceNewProfile();
    game.Press("songsTab");
    game.Wait(0.8);
    EXPECT_TRUE(game.IsShown(id + "/favorite"));
}

TEST_F(SongListScreen, TheSearchListsPlayableCoversOfTheLatestSearchOnly) {
    LoopbackServer backend;
    backend.Handle("/parse/functions/GetCoverDataByName", [](const LoopbackServer::Request& request) {
        // The first search gets an answer that trickles in, so that it is still under way when the
        // second one is made. Of the three songs in the other answer just "a" has both an id and
        // ticks.
        if (request.body.find("stale") != std::string::npos)
            return LoopbackServer::Reply{R"({"result":{}})", 200, LoopbackServer::Reply::Fault::Drip};
        return LoopbackServer::Reply{R"({"result":{"data":[
            {"song_id":"a","song":"Moonrise","artist":"","max_bpm":120,"tick_per_tile":240},
            {"song_id":"b","song":"No ticks"}, {"song_id":"","song":"No id","tick_per_tile":240}]}})"};
    });
    game.settings["PARSE_SERVER_URL"] = backend.Url("/parse/");
    game.Start();
    OpenSearch();
    game.Wait(0.6);
    game.Shoot("HomeUI-search-empty");

    game.Press("searchName");
    game.Type("stale");
    game.PressKey(Key::Enter);
    // SetValue replaces the earlier text, whereas typing would add to it.
    game.Find<TextInput>("searchName").SetValue("Moon");
    game.Press("search");
    ASSERT_TRUE(game.WaitForOutside([&] { return game.ShowsText("Moonrise"); }, 20));
    // Drip is called on each check to feed the slow answer until no request is left. The list is
    // counted after that, because the late answer holds no songs and would empty the list if it
    // were taken.
    ASSERT_TRUE(game.WaitForOutside([&] { return backend.Drip(), HttpClient::Instance().IsIdle(); }, 20));
    game.Wait(0.3);

    EXPECT_EQ(SongManager::Instance().Category(SongTab::Search).Songs().size(), 1u);
    // The artist of "a" is an empty string, and this is the text shown in its place.
    EXPECT_TRUE(game.ShowsText("Unknown"));
    game.Shoot("HomeUI-search");
}

}  // namespace
}  // namespace Tovrenix::Melodrift
