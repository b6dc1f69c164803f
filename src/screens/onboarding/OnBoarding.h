#pragma once

#include "core/audio/AudioSource.h"
#include "core/data/SongDataModel.h"
#include "core/scenes/SSController.h"
#include "screens/onboarding/OnBoardingLayout.h"

namespace Tovrenix::Melodrift {

/// The first run's welcome, which ends by offering the first song.
class OnBoarding : public SSController {
public:
    /// With `useFirstSongList` it offers the first songs as rows, which start their songs by themselves.
    explicit OnBoarding(bool useFirstSongList = false);

    void OnShow() override;

private:
    void ListFirstSongs();
    void DrawFirstSong();
    Routine Welcome();
    void ShowOffer();
    void PlayCurSong();

    OnBoardingLayout ui = OnBoardingLayout::Build(*this);
    bool useFirstSongList;
    AudioSource au;
    SongPtr curSong;
    bool canPlay = true;
};

}  // namespace Tovrenix::Melodrift
