#pragma once

#include "kit/PopupController.h"
#include "services/sharing/ShareFacebookLayout.h"

namespace Tovrenix::Melodrift {

/// Previews a screenshot and takes a comment. Opened with the PNG file's bytes as a `std::string`.
class ShareFacebookPopUp : public PopupController {
public:
    ShareFacebookPopUp();

    void OnSet(const std::any& data) override;
    void OnKeyBack() override { SendCancel(); }

private:
    void SendUserMessageButtonClick();
    void SendCancel();

    ShareFacebookLayout ui = ShareFacebookLayout::Build(*this);
};

}  // namespace Tovrenix::Melodrift
