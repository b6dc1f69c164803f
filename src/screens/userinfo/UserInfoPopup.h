#pragma once

#include "kit/PopupController.h"
#include "screens/userinfo/UserInfoLayout.h"

namespace Tovrenix::Melodrift {

/// The player's level, totals and battle record, with an invitation to log in or to battle.
class UserInfoPopup : public PopupController {
public:
    UserInfoPopup();

protected:
    void OnEnable() override;

private:
    void ShowRecord();
    void ShowLevel();
    void ShowIdentity();
    void ShowInvitations();
    void LoginFacebook();
    void GotoBattle();

    UserInfoLayout ui = UserInfoLayout::Build(*this);
    /// The key of the invitation that is shown, which a login reports.
    std::string facebookText;
};

}  // namespace Tovrenix::Melodrift
