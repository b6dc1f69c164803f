/*
 * Shows a player's picture, ring and medal, and fetches the picture only when the id changes. Both
 * forms of Show() end in the one that takes an id, which remembers it in shownId and ties the
 * download to an Owner.
 */
#include "online/widgets/PlayerPortrait.h"

#include "core/downloads/ResourceLoaderManager.h"
#include "engine/draw/Panel.h"
#include "kit/Avatar.h"
#include "kit/Theme.h"
#include "online/messages/RoomServerData.h"
#include "services/facebook/FacebookPicture.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr Place PicturePlace{.anchor = {.5f, .5f}, .pivot = {.5f, .5f}, .stretch = {.92f, .92f}};
constexpr Place MedalPlace{.anchor = {.88f, .84f}, .pivot = {.5f, .5f}, .stretch = {.46f, .46f}};

}  // namespace

PlayerPortrait::PlayerPortrait()
    : ring(Add<Panel>(Place::Fill(), Theme::BrightGlass, Panel::Round)),
      avatarSprite(Add<Avatar>(PicturePlace, Avatar::Other)),
      winMedal(AddInactive<Sprite>(MedalPlace, "menu/medal_win")),
      loseMedal(Add<Sprite>(MedalPlace, "menu/medal_lose")) {
    avatarSprite.name = "picture";
    winMedal.name = "winMedal";
    loseMedal.name = "loseMedal";
}

// A guest counts as having no account, so the id is left out.
void PlayerPortrait::Show(const ServerPlayerView& player, bool isMe) {
    Show(player.IsGuest() ? std::string() : player.user_id, isMe);
}

void PlayerPortrait::Show(const std::string& facebookId, bool isMe) {
    ring.fill = isMe ? Theme::White : Theme::BrightGlass;
    if (const std::string_view art = isMe ? Avatar::Own : Avatar::Other; art != avatarSprite.ArtName())
        avatarSprite.SetArt(art);
    // Comes after the ring and art, which can change for the same id. As shownId starts empty, a
    // first call without an account downloads nothing and keeps the default art.
    if (facebookId == shownId) return;

    shownId = facebookId;
    // Must precede the new request, whose callback is guarded by the renewed owner.
    download.Renew();
    avatarSprite.SetImage(nullptr);
    ResourceLoaderManager::Instance().DownLoadTexture(
        FacebookPictureAddress(facebookId), download.Guard([this](std::shared_ptr<const Image> picture) {
            avatarSprite.SetImage(std::move(picture));
        }));
}

void PlayerPortrait::ShowMedal(bool won) {
    winMedal.SetActive(won);
    loseMedal.SetActive(!won);
}

}  // namespace Tovrenix::Melodrift
