#pragma once

#include "core/audio/AudioSource.h"
#include "core/data/SongDataModel.h"
#include "core/scenes/SSController.h"
#include "screens/onboarding/OnBoardingLayout.h"

namespace Tovrenix::Melodrift {

/// The first run's welcome, which ends by offering the first song.
class OnBoarding : public SSController {
public:
    OnBoarding();

    void OnShow() override;

private:
    void DrawFirstSong();
    Routine Welcome();
    void ShowOffer();
    void PlayCurSong();

    OnBoardingLayout ui = OnBoardingLayout::Build(*this);
    AudioSource au;
    SongPtr curSong;
    bool canPlay = true;
};

}  // namespace Tovrenix::Melodrift
