#pragma once

#include "core/data/SongDataModel.h"
#include "kit/PopupController.h"
#include "screens/rewards/DailyFreeSongLayout.h"

namespace Tovrenix::Melodrift {

/// Offers the free song of the day for as long as its time runs.
class DailyFreeSongPopup : public PopupController {
public:
    DailyFreeSongPopup();

    void OnEnableFS() override;

protected:
    void OnUpdate() override { ShowTime(); }

private:
    void ShowTime();
    void Play();

    DailyFreeSongLayout ui = DailyFreeSongLayout::Build(*this);
    SongPtr song;
};

}  // namespace Tovrenix::Melodrift
