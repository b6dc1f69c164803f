#pragma once

#include "kit/PopupController.h"
#include "screens/rewards/DailyRewardLayout.h"

namespace Tovrenix::Melodrift {

/// Today's gift and a look at tomorrow's. Every way out claims it.
class DailyRewardPopUp : public PopupController {
public:
    DailyRewardPopUp();

    void OnEnableFS() override;
    void OnKeyBack() override { Claim(); }

private:
    void Claim();
    void SendGiftsToCounters();

    DailyRewardLayout ui = DailyRewardLayout::Build(*this);
};

}  // namespace Tovrenix::Melodrift
