#pragma once

#include "kit/PopupController.h"
#include "screens/rewards/VideoOfferLayout.h"

namespace Tovrenix::Melodrift {

/// Offers a while of double experience for a video.
class DoubleXPPopUpController : public PopupController {
public:
    DoubleXPPopUpController();

protected:
    void OnEnable() override;

private:
    void OnClickOpenVideo();
    void RefreshWatchVideoBtn();

    VideoOfferLayout ui;
};

}  // namespace Tovrenix::Melodrift
