/*
 * Fills the player's info popup and handles its login and battle buttons. All parts are painted
 * when it opens and again when a login finishes; newly received Facebook user data repaints only
 * the name and picture. Whether a Facebook account is linked decides between the login invitation
 * and the emphasis on battle. The invitation text last shown is kept, so that a login can be
 * reported together with it.
 */
#include "screens/userinfo/UserInfoPopup.h"

#include <algorithm>

#include <fmt/core.h>

#include "analytics/AnalyticsHelper.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/downloads/ResourceLoaderManager.h"
#include "online/BattleManager.h"
#include "profile/ProfileHelper.h"
#include "services/cloud/CloudSync.h"
#include "services/facebook/FacebookManager.h"
#include "services/facebook/FacebookPicture.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr const char* AnalyticsPlace = "UserInfoPopup";
constexpr int PromisedDiamonds = 20;

/// Outlives the popup, so that the two invitations take turns.
struct InvitationTurn {
    // Starts at random, so that the first invitation is not the same in every run.
    int facebookTextChoice = App().random.Range(0, 2);
};

}  // namespace

UserInfoPopup::UserInfoPopup() {
    ui.login.onClick.Connect(this, &UserInfoPopup::LoginFacebook);
    ui.battle.onClick.Connect(this, &UserInfoPopup::GotoBattle);
}

void UserInfoPopup::OnEnable() {
    PopupController::OnEnable();
    const auto refresh = [this] {
        ShowRecord();
        ShowLevel();
        ShowIdentity();
        ShowInvitations();
    };
    // Paints at once, since the subscriptions below only report later changes.
    refresh();
    MessageBus::Instance().Subscribe(MessageBusType::LoginFinished, WhileActive(), refresh);
    FacebookManager::Instance().onUserDataReceived.Connect(WhileActive(), [this] { ShowIdentity(); });
}

void UserInfoPopup::ShowRecord() {
    const ProfileHelper& profile = ProfileHelper::Instance();
    ui.lblCrown.SetText(Text::Number(profile.TotalCrowns()));
    ui.lblStar.SetText(Text::Number(profile.TotalStars()));
    ui.winMedal.SetActive(profile.BattleRating() > 0);
    // A rating of exactly 0 shows the losing medal.
    ui.loseMedal.SetActive(profile.BattleRating() <= 0);
    // Three wins and one loss give "[FFA300]3[525252]|[13B300]1".
    ui.winsText.SetText(fmt::format("[FFA300]{}[525252]|[13B300]{}", profile.Wins(), profile.Loses()));
}

void UserInfoPopup::ShowLevel() {
    const ProfileHelper& profile = ProfileHelper::Instance();
    ui.lblLevel.SetText(Text::Key("userinfo_level").With(profile.Level()));
    const ConfigUserLevelItem* row =
        GameManager::Instance().configUserLevel.GetConfigUserByLevel(profile.Level());
    // Without a row, or with nothing needed for the next level, the bar and its label stay as they
    // are. This also keeps the division below from having a zero divisor.
    if (!row || row->ExpNeedtoNextLevel <= 0) return;
    // Widened before subtracting, so that the difference cannot overflow an int. With 1200 in
    // total, a row starting at 1000 and 500 needed, 200 are gained, the bar stands at 0.4 and the
    // label reads "200/500".
    const std::int64_t gained = std::int64_t{profile.TotalExp()} - row->EXPInTotal;
    ui.progressBar.value = Clamp01(static_cast<float>(gained) / static_cast<float>(row->ExpNeedtoNextLevel));
    // Exactly 500 of 500 is still written as figures; only more than that switches to the other
    // text.
    ui.lblExp.SetText(gained > row->ExpNeedtoNextLevel
                          ? Text::Key("275")
                          : Text(fmt::format("{}/{}", gained, row->ExpNeedtoNextLevel)));
}

void UserInfoPopup::ShowIdentity() {
    const ProfileHelper& profile = ProfileHelper::Instance();
    const bool linked = profile.IsFacebookLinked();
    ui.lblUserName.SetText(linked ? FacebookManager::Instance().UserDisplayName : "");
    // Clears the picture too, so that none remains from an account linked before.
    if (!linked) return ui.avatar.SetImage(nullptr);
    const std::string address = FacebookPictureAddress(profile.FacebookUserId().value_or(""));
    // Without an address the present picture stays.
    if (address.empty()) return;
    // The download may finish late, so the callback is guarded by the popup it captures.
    ResourceLoaderManager::Instance().DownLoadTexture(
        address, Guard([this](auto picture) { ui.avatar.SetImage(picture); }));
}

void UserInfoPopup::ShowInvitations() {
    const ProfileHelper& profile = ProfileHelper::Instance();
    const bool linked = profile.IsFacebookLinked();
    ui.facebookInstruction.SetActive(!linked);
    ui.login.SetActive(!linked);
    // Only for a linked player who has neither won nor lost a battle yet.
    ui.battleInstruction.SetActive(linked && profile.Wins() == 0 && profile.Loses() == 0);
    ui.battle.SetKind(linked ? PillButton::Kind::Primary : PillButton::Kind::Secondary);
    // A linked player sees no invitation, so the turn is not used up and nothing is logged.
    if (linked) return;

    // A reference into the shared service, so the next popup goes on from the value set here.
    int& choice = App().services.Get<InvitationTurn>().facebookTextChoice;
    // Alternates between 0 and 1, which picks the other text at each showing.
    choice = (choice + 1) % 2;
    facebookText = choice == 1 ? "293" : "resultscene_loginmessage";
    ui.facebookInstruction.SetText(Text::Key(facebookText).With(PromisedDiamonds));
    AnalyticsHelper::Instance().LogFacebookTextShown(AnalyticsPlace);
}

void UserInfoPopup::LoginFacebook() {
    // Place and text are set before the login starts, so that they are already there while it
    // runs.
    FacebookManager::Instance().loginPlace = AnalyticsPlace;
    FacebookManager::Instance().incentiveTextChoice = facebookText;
    CloudSync::Instance().LoginFacebook();
}

void UserInfoPopup::GotoBattle() {
    // A second tap while the popup is closing must not log or join again.
    if (IsDismissed()) return;
    Dismiss();
    AnalyticsHelper::Instance().LogBattleLobbyOpen(AnalyticsPlace);
    BattleManager::Instance().JoinBattle();
}

}  // namespace Tovrenix::Melodrift
