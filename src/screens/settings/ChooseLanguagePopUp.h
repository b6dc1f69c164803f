#pragma once

#include "core/bus/Message.h"
#include "kit/PopupController.h"
#include "screens/settings/ChooseLanguageItemView.h"

namespace Tovrenix::Melodrift {

/// Lists the configuration's languages, and stores the one that is chosen.
class ChooseLanguagePopUp : public PopupController {
public:
    ChooseLanguagePopUp();

protected:
    void OnEnable() override;

private:
    void SelectLanguageController(const std::string& currLanguage);
    void OnLanguageChanged(const Message& message);

    std::vector<ChooseLanguageItemView*> listLanguage;
};

}  // namespace Tovrenix::Melodrift
