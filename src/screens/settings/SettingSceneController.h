#pragma once

#include "kit/GroupPanel.h"
#include "screens/settings/SettingsLayout.h"

namespace Tovrenix::Melodrift {

/// The home screen's third panel. It takes the whole screen, so the bars leave while it is shown.
class SettingSceneController : public GroupPanel {
public:
    SettingSceneController();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSoundTogglePressed(bool enableSound);
    void OnHDTogglePressed(bool on);
    void OnChooseLanuageClicked();
    void OnFeedbackButtonClicked();
    void OnRequestButtonClicked();
    void LikeFanpage();
    void GoBack();
    void OpenComposerTool();
    void OpenCrossPromotion();
    void ShowLanguage();

    SettingsLayout ui = SettingsLayout::Build(*this);
};

}  // namespace Tovrenix::Melodrift
