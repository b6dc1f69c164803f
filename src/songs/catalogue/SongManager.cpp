/*
 * Keeps the tabs of the song list in step with the player's profile, and carries out what happens
 * to a song: unlocking, buying, playing and marking as a favourite. Ownership lives in the
 * profile's records, where negative `trials` means owned and a positive number counts the trial
 * plays left. Init fills the tabs from the catalogue, and RefreshMySongs rebuilds Main and
 * Favorite from the records, so it has to run after Init, which clears every tab. TryToPlay,
 * TryToBuy and ToggleFavorite emit CatalogueSignals for what the player must be shown.
 */
#include "songs/catalogue/SongManager.h"

#include "analytics/AnalyticsHelper.h"
#include "core/Utils.h"
#include "core/data/GameManager.h"
#include "engine/base/Log.h"
#include "platform/PlayerPrefs.h"
#include "profile/LevelUpProgress.h"
#include "profile/LivesManager.h"
#include "profile/ProfileHelper.h"
#include "profile/SaturatingAdd.h"
#include "profile/achievements/AchievementHelper.h"
#include "songs/catalogue/CatalogueSignals.h"

namespace Tovrenix::Melodrift {
namespace {

CatalogueSignals& Signals() {
    return App().services.Get<CatalogueSignals>();
}

/// Diamonds
constexpr int DefaultPrice = 100;
// In the order of SongTab, because the constructor uses one index for both the tab and its name.
constexpr std::string_view TabNames[] = {"Main", "Western", "Holiday", "Classical", "Folk",
                                         "Kid",  "Asia",    "Other",   "Favorite",  "Search"};

const SongList& AllSongs() {
    return GameManager::Instance().StoreData().listAllSongs;
}

PlayerSong* RecordOf(const SongDataModel& song) {
    return ProfileHelper::Instance().GetSong(song.storeID);
}

void SaveProfile() {
    ProfileHelper::Instance().MarkUserDataChanged();
    ProfileHelper::Instance().SaveLocalUserData();
}

}  // namespace

SongManager::SongManager() : gameRating(PlayerPrefs::Instance().GetInt(GAME_RATING)) {
    for (std::size_t index = 0; index < categories.size(); ++index) {
        categories[index].Tab = static_cast<SongTab>(index);
        categories[index].Name = TabNames[index];
    }
}

void SongManager::Init() {
    for (SongCategory& category : categories) category.ClearSongs();
    for (const SongPtr& song : AllSongs()) {
        if (song->pricePrimary == 0) song->pricePrimary = DefaultPrice;
        if (song->category >= 0 && song->category < std::ssize(categories))
            categories[song->category].AddSong(song);
        else
            Log::Warning("Song {} is in no tab: there is no category {}", song->storeID, song->category);
    }
}

// Main gets the owned songs in the order of the sorted records, followed by those that come with
// the next level, so being in Main does not prove ownership.
void SongManager::RefreshMySongs() {
    SongCategory& main = Category(SongTab::Main);
    SongCategory& favorites = Category(SongTab::Favorite);
    main.ClearSongs();
    favorites.ClearSongs();
    ProfileHelper::Instance().SortSongs();
    for (const PlayerSong& record : ProfileHelper::Instance().Songs()) {
        const SongPtr song = FindSong(record.id, AllSongs());
        if (song && record.trials < 0) main.AddSong(song);
        if (song && record.favorite) favorites.AddSong(song);
    }
    RefreshNextUnlockSongsByLevel();
    for (const SongPtr& song : nextUnlockSongs) main.AddSong(song);
}

SongPtr SongManager::FindSong(std::string_view songId, const SongList& list) {
    const auto found = std::ranges::find(list, songId, &SongDataModel::storeID);
    return found == list.end() ? nullptr : *found;
}

void SongManager::TryToPlay(SongPtr song, const std::string& place, const std::string& param) {
    if (!song) return;
    Log::Info("song: {}", song->songURL);
    // The lives are tested first, so a refusal leaves LoadingSong unset and a later try can go
    // through.
    if (!LivesManager::Instance().CanPlaySong()) return LivesManager::Instance().SuggestRechargeLives();
    // Sets the flag and reads its old value in one step: a second tap while a song is loading does
    // nothing.
    if (std::exchange(LoadingSong, true)) return;
    GameManager::Instance().SessionData().song = std::move(song);
    AnalyticsHelper::Instance().LogSinglePlayClicked(place);
    Signals().onPlay.Emit(param);
}

void SongManager::LoadFirstSong() {
    if (ProfileHelper::Instance().Level() > 1) return;
    const std::vector<std::string>& configured = GameConfigs().firstSongs;
    // A configured list counts from three ids on: with two, the default first song is taken.
    const std::string_view id = configured.size() > 2 ? configured.front() : DEFAULT_FIRST_SONGS.front();
    if (const SongPtr song = FindSong(id, AllSongs())) UnlockSongAndSave(song);
}

void SongManager::PlayFirstSong(SongPtr song) {
    UnlockSongAndSave(song);
    AnalyticsHelper::Instance().LogFirstSong(song->storeID);
    TryToPlay(std::move(song), "OnBoarding");
}

bool SongManager::TryToBuy(SongPtr song, const std::string& place, const NoParamCallback& onUnlocked) {
    AnalyticsHelper& analytics = AnalyticsHelper::Instance();
    ProfileHelper& profile = ProfileHelper::Instance();
    analytics.LogBuyPremiumSongClicked(place);

    const PlayerSong* record = RecordOf(*song);
    // Songs of this tab are offered as a trial until the trials are used up: no record or 1 trial
    // left gives the offer, 0 goes on to the price.
    if (song->category == static_cast<int>(SongTab::Other) && (!record || record->trials > 0)) {
        analytics.LogRewardVideoButtonClicked(place, song->storeID);
        Signals().onTrialOffered.Emit(onUnlocked);
        return false;
    }
    const int price = song->pricePrimary;
    if (profile.CurrentDiamond() < price) {
        analytics.LogIapOpen(AnalyticsHelper::IAP_TO_BUY_SONG);
        Signals().onDiamondsShort.Emit();
        return false;
    }

    // Paying writes the save file, which must hold the song by then.
    UnlockSong(song);
    profile.AddDiamonds(-price);
    AchievementHelper::Instance().LogAchievement("numSongPlayed", 1);
    LevelUpProgress::Instance().OnSongPurchased(price);
    analytics.LogPremiumSongPurchased(song->name, place, price);
    // Set before onUnlocked, because that callback may start the song at once.
    LivesManager::Instance().SetNextPlayFree();
    Helpers::Callback(onUnlocked);
    RefreshMySongs();
    return true;
}

// Updates the record and the Main tab but does not call SaveProfile, which is left to the caller.
// A song that is already in Main keeps its place there until RefreshMySongs.
void SongManager::UnlockSong(SongPtr song) {
    if (PlayerSong* record = RecordOf(*song)) {
        record->trials = PlayerSong::Owned;
        record->lastTime = Utils::SecondsSinceEpoch();
    } else {
        ProfileHelper::Instance().AddSong(song->storeID);
    }
    if (SongCategory& main = Category(SongTab::Main); !main.Contains(song)) main.Insert(0, std::move(song));
}

void SongManager::UnlockSongAndSave(SongPtr song) {
    if (IsBought(song)) return;
    UnlockSong(std::move(song));
    SaveProfile();
}

void SongManager::OnPremiumSongPlayed(SongPtr song, int crowns) {
    PlayerSong* record = RecordOf(*song);
    if (!record) return;
    // With a threshold of 3, a play for 3 crowns unlocks the song, and one for 2 takes `trials`
    // from 1 to 0. An owned song has negative `trials` and is not counted down.
    if (crowns >= GameConfigs().crownsToUnlockPremium)
        UnlockSong(std::move(song));
    else if (record->trials > 0)
        --record->trials;
    SaveProfile();
}

bool SongManager::IsBought(const std::string& songId) const {
    const PlayerSong* record = ProfileHelper::Instance().GetSong(songId);
    return record && record->trials < 0;
}

void SongManager::ToggleFavorite(PlayerSong& mySong, SongPtr song) {
    mySong.favorite = !mySong.favorite;
    if (mySong.favorite) {
        // Counted after the flip, so this song is included: with a threshold of 5, the fifth
        // favourite already emits the signal.
        const auto count = std::ranges::count_if(ProfileHelper::Instance().Songs(), &PlayerSong::favorite);
        if (count >= GameConfigs().favoriteCountToShowRatePopup && gameRating == 0)
            Signals().onRatingDue.Emit();
        Category(SongTab::Favorite).Insert(0, std::move(song));
    } else {
        Category(SongTab::Favorite).RemoveSong(song);
    }
    SaveProfile();
}

bool SongManager::IsFavorite(const SongPtr& song) const {
    const PlayerSong* record = song ? RecordOf(*song) : nullptr;
    return record && record->favorite;
}

void SongManager::RefreshNextUnlockSongsByLevel() {
    nextUnlockSongs = GameManager::Instance().StoreData().GetSongDataModelByLevel(
        SaturatingAdd(ProfileHelper::Instance().Level(), 1));
}

int SongManager::LevelToUnlockSong(const SongPtr&) const {
    return SaturatingAdd(ProfileHelper::Instance().Level(), 1);
}

int SongManager::LockedSongCount() const {
    const SongList& mine = categories[static_cast<std::size_t>(SongTab::Main)].Songs();
    // Main also holds the songs of the next level, so they do not count as locked: 50 songs with
    // 12 in Main give 38. The floor of 0 covers a Main list longer than the catalogue.
    return std::max(static_cast<int>(std::ssize(AllSongs()) - std::ssize(mine)), 0);
}

bool SongManager::IsUnlockButNotPlay(const SongPtr& song) const {
    return song->pricePrimary == 0 && ProfileHelper::Instance().Level() >= song->LvToUnlock;
}

// Writes both copies: ToggleFavorite reads the one in memory, and the constructor reads the stored
// one at the next start.
void SongManager::SetGameRating(int rating) {
    gameRating = rating;
    PlayerPrefs::Instance().SetInt(GAME_RATING, rating);
}

}  // namespace Tovrenix::Melodrift
