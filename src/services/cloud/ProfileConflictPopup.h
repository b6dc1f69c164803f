#pragma once

#include "kit/PopupController.h"
#include "profile/model/ConflictInfo.h"
#include "services/cloud/ProfileConflictLayout.h"

namespace Tovrenix::Melodrift {

/// Sets the device's profile beside the cloud's, and has the player keep one. Opened with a `ConflictInfo`.
class ProfileConflictPopup : public PopupController {
public:
    ProfileConflictPopup();

    void OnSet(const std::any& data) override;
    void OnKeyBack() override;

protected:
    void OnDisable() override;

private:
    void ChooseLocal() { Choose(false); }
    void ChooseCloud() { Choose(true); }
    void Choose(bool cloud);

    ProfileConflictLayout ui = ProfileConflictLayout::Build(*this);
    /// Until it is answered.
    std::optional<ConflictInfo> conflictInfo;
};

}  // namespace Tovrenix::Melodrift
