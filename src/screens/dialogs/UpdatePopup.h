#pragma once

#include "core/Helpers.h"
#include "kit/PopupController.h"
#include "kit/dialogs/DialogLayout.h"

namespace Tovrenix::Melodrift {

/// Sends the player to the store for a new version. It is opened with the `NoParamCallback` that lets
/// start-up go on, which a mandatory update never runs.
class UpdatePopup : public PopupController {
public:
    UpdatePopup();

    void OnSet(const std::any& data) override;
    void OnKeyBack() override { Continue(); }

private:
    void Continue();
    void GotoStore();

    DialogLayout ui = DialogLayout::Build(*this, "system_update", 3);
    NoParamCallback onContinue;
    bool mandatory = false;
};

}  // namespace Tovrenix::Melodrift
