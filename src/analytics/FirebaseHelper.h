#pragma once

#include <optional>

#include "core/SingletonMono.h"

namespace Tovrenix {
class JsonFields;
}

namespace Tovrenix::Melodrift {

/// Keeps the user properties of the app analytics service up to date, and the usage counters that add up
/// over all runs in "firebaseprofile.dat".
class FirebaseHelper : public SingletonMono<FirebaseHelper> {
public:
    static void SetLevel(int level);
    static void SetNumPlays(int plays) { Set("NumPlays", plays); }
    static void SetNumStars(int stars) { Set("NumStars", stars); }
    static void SetNumCrowns(int crowns) { Set("NumCrowns", crowns); }
    static void SetNumWins(int wins) { Set("NumWins", wins); }
    static void SetNumLoses(int loses) { Set("NumLoses", loses); }
    static void SetNumBoughtSongs(int songs) { Set("NumBoughtSongs", songs); }
    static void SetDiamonds(int diamonds) { Set("Diamonds", diamonds); }
    static void SetFacebookId(const std::string& id) { Set("FacebookID", id); }

    /// Play seconds count only up to a pause during a game: its end adds none.
    static void MarkGameplayStart();
    static void MarkGameplayEnd() { Instance().playing = false; }

    static void IncreaseRewardedVideos() { Set("RewardedVideos", ++Instance().Usage().rewardedVideos); }
    static void IncreaseSongStarts() { Set("SongStarts", ++Instance().Usage().songStarts); }
    static void IncreaseSongEnds() { Set("SongEnds", ++Instance().Usage().songEnds); }

protected:
    void OnStart() override;
    void OnPause(bool paused) override;
    /// The application pauses before it quits, so the seconds are counted by now.
    void OnQuit() override { SaveProfile(); }

private:
    struct Profile {
        float totalSeconds = 0;
        float playSeconds = 0;
        int interstitials = 0;
        int rewardedVideos = 0;
        int songStarts = 0;
        int songEnds = 0;

        void MapFields(JsonFields& map);
    };

    static void Set(const std::string& property, const std::string& value);
    static void Set(const std::string& property, int value) { Set(property, std::to_string(value)); }
    Profile& Usage();
    void SaveProfile() const;

    std::optional<Profile> profile;
    // Real time
    double startTime = 0;
    double gameplayStartTime = 0;
    bool playing = false;
};

}  // namespace Tovrenix::Melodrift
