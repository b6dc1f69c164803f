#pragma once

#include "gameplay/continue/ContinuePopUpLayout.h"
#include "kit/PopupController.h"

namespace Tovrenix::Melodrift {

class MainGameSceneController;

/// Offers to go on with a lost run, for diamonds or a video, until its countdown runs out. The first
/// of its endings wins.
class ContinuePopUpController : public PopupController {
public:
    ContinuePopUpController();

    /// `data` is the `Handle<MainGameSceneController>` of the run.
    void OnSet(const std::any& data) override;
    void OnKeyBack() override { FinishGame(); }

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLayout() override;
    void OnDisable() override;

private:
    void ShowMessage();
    void OnDiamondsChanged();
    void ContinueGame();
    void WatchRewardVideo();
    void PlayOn();
    void FinishGame();
    void SetFieldTouchable(bool on);

    ContinuePopUpLayout ui = ContinuePopUpLayout::Build(*this);
    Handle<MainGameSceneController> maingame;
    /// Diamonds
    int priceToContinue = 0;
    bool awaitingVideo = false;
};

}  // namespace Tovrenix::Melodrift
