#pragma once

#include "core/Helpers.h"
#include "kit/PopupController.h"
#include "screens/rewards/VideoOfferLayout.h"

namespace Tovrenix::Melodrift {

class CountdownView;

/// Offers one play of a trial song for a video, until its countdown ends. It is opened with the
/// `NoParamCallback` that starts the song.
class PlayFreeSongPopupController : public PopupController {
public:
    PlayFreeSongPopupController();

    void OnSet(const std::any& data) override;
    void OnShow() override;
    void OnKeyBack() override { ClosePopup(); }

private:
    void WatchRewardVideo();
    void ClosePopup();
    void RefreshWatchVideoBtn();

    VideoOfferLayout ui;
    CountdownView& countdown;
    NoParamCallback onUnlocked;
};

}  // namespace Tovrenix::Melodrift
