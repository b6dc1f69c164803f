/*
 * Shows a screenshot scaled to fit and reports the user's choice on the message bus, where
 * SocialPost listens. Posting sends the comment along, while cancelling and the back key send a
 * message without data; each way then dismisses the popup.
 */
#include "services/sharing/ShareFacebookPopUp.h"

#include <algorithm>

#include "analytics/AnalyticsHelper.h"
#include "core/bus/MessageBus.h"
#include "engine/draw/Image.h"
#include "kit/Motion.h"

namespace Tovrenix::Melodrift {

ShareFacebookPopUp::ShareFacebookPopUp() {
    ui.post.onClick.Connect(this, &ShareFacebookPopUp::SendUserMessageButtonClick);
    ui.cancel.onClick.Connect(this, &ShareFacebookPopUp::SendCancel);
}

void ShareFacebookPopUp::OnSet(const std::any& data) {
    // The pointer form gives null for another type instead of throwing. The preview then stays
    // hidden, but the buttons still work.
    const auto* png = std::any_cast<std::string>(&data);
    const std::shared_ptr<Image> picture = png ? Image::Decode(*png) : nullptr;
    if (!picture) return;

    const Vec2 size{static_cast<float>(picture->Size().width), static_cast<float>(picture->Size().height)};
    // The smaller ratio keeps the whole picture inside. For 1080 by 1920 it is 760 / 1920, about
    // 0.396, so the picture becomes 427.5 by 760 and the print 451.5 by 784.
    const float scale = std::min(ui.LargestPreview.x / size.x, ui.LargestPreview.y / size.y);
    ui.print.place.size = size * scale + Vec2{2, 2} * ui.Border;
    ui.uiScreenShot.SetImage(picture);
    ui.print.SetActive(true);
    Motion::PopIn(ui.print, 0.1f);
}

void ShareFacebookPopUp::SendUserMessageButtonClick() {
    // Keeps a second press from announcing another answer after the first.
    if (IsDismissed()) return;
    MessageBus::Annouce({MessageBusType::CompletedPostStatusShareFacebook, ui.inputComment.Value()});
    AnalyticsHelper::Instance().LogClickItem("Post screenshot");
    Dismiss();
}

void ShareFacebookPopUp::SendCancel() {
    if (IsDismissed()) return;
    MessageBus::Annouce({MessageBusType::CancelPostStatusShareFacebook});
    Dismiss();
}

}  // namespace Tovrenix::Melodrift
