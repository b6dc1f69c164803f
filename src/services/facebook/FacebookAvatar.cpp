/*
 * Shows the default art at once, then the user's picture from a cache shared by the avatars, or
 * from a download that fills that cache.
 */
#include "services/facebook/FacebookAvatar.h"

#include <map>

#include "core/Singleton.h"
#include "core/Utils.h"
#include "services/facebook/FacebookPicture.h"

namespace Tovrenix::Melodrift {
namespace {

struct LoadedPictures : Singleton<LoadedPictures> {
    std::map<std::string, std::shared_ptr<const Image>> byUserId;
};

}  // namespace

void FacebookAvatar::Show(const std::string& userId, std::string_view defaultArt) {
    showing.Renew();
    SetArt(defaultArt);
    // For an unknown id the lookup adds a null entry, and the GetImage test below then lets the
    // download start.
    SetImage(LoadedPictures::Instance().byUserId[userId]);
    const std::string url = FacebookPictureAddress(userId);
    if (GetImage() || url.empty()) return;

    auto show = showing.Guard([this](std::shared_ptr<const Image> picture) { SetImage(std::move(picture)); });
    // The cache is written outside the guard, so a picture that arrives after the avatar has moved
    // on to another user is still kept for later.
    Utils::DownloadSprite(url, [userId, show](const std::shared_ptr<const Image>& picture) mutable {
        LoadedPictures::Instance().byUserId[userId] = picture;
        show(picture);
    });
}

}  // namespace Tovrenix::Melodrift
