#pragma once

#include <array>

#include "core/Helpers.h"
#include "core/Singleton.h"
#include "songs/catalogue/SongCategory.h"

namespace Tovrenix::Melodrift {

struct PlayerSong;

/// Sorts the catalogue into tabs, joins it with the player's records, and starts every solo song.
/// `place` names the screen that asks, for analytics. The screens it calls for are `CatalogueSignals`.
class SongManager : public Singleton<SongManager> {
public:
    static constexpr std::string_view GAME_RATING = "Rating of this app";
    static constexpr std::array<std::string_view, 3> DEFAULT_FIRST_SONGS{"twinkle_pt", "JingleBells",
                                                                         "Canon"};
    using Tabs = std::array<SongCategory, 10>;

    SongManager();
    /// Fills the tabs from the catalogue, and gives a price to the songs that have none.
    void Init();

    Tabs& Categories() { return categories; }
    SongCategory& Category(SongTab tab) { return categories[static_cast<std::size_t>(tab)]; }
    /// Refills `Main` and `Favorite` from the profile; `Main` ends with the next level's songs.
    void RefreshMySongs();
    void ClearSearchSong() { Category(SongTab::Search).ClearSongs(); }
    void AddSearchSong(SongPtr song) { Category(SongTab::Search).AddSong(std::move(song)); }
    /// Null when no song of the list has that store id.
    static SongPtr FindSong(std::string_view songId, const SongList& list);

    /// Starts the game, or asks for the lives popup when there is no life to spend. `param` is the game's
    /// command.
    void TryToPlay(SongPtr song, const std::string& place, const std::string& param = {});
    /// Gives a player of level 1 the first song.
    void LoadFirstSong();
    void PlayFirstSong(SongPtr song);

    /// False when it asks for the video offer or the shop instead.
    bool TryToBuy(SongPtr song, const std::string& place, const NoParamCallback& onUnlocked = {});
    /// Saves nothing.
    void UnlockSong(SongPtr song);
    void UnlockSongAndSave(SongPtr song);
    /// Enough crowns win the song; fewer use up a trial.
    void OnPremiumSongPlayed(SongPtr song, int crowns);
    bool IsBought(const std::string& songId) const;
    bool IsBought(const SongPtr& song) const { return song && IsBought(song->storeID); }

    void ToggleFavorite(PlayerSong& mySong, SongPtr song);
    bool IsFavorite(const SongPtr& song) const;

    const SongList& NextUnlockSongs() const { return nextUnlockSongs; }
    void RefreshNextUnlockSongsByLevel();
    /// The player's next level, whatever the song.
    int LevelToUnlockSong(const SongPtr& song) const;
    int LockedSongCount() const;
    bool IsUnlockButNotPlay(const SongPtr& song) const;

    /// What the player rated the game; 0 for not yet.
    int GameRating() const { return gameRating; }
    void SetGameRating(int rating);

    /// A song is being started, and further starts are ignored until a menu clears this.
    bool LoadingSong = false;

private:
    Tabs categories;
    SongList nextUnlockSongs;
    int gameRating;
};

}  // namespace Tovrenix::Melodrift
