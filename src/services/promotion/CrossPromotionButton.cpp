/*
 * Builds one banner card: an icon and a title go in first, then a stretched sprite that hides them
 * once its picture has been downloaded. A press is handed to the promoted game's own click
 * handling.
 */
#include "services/promotion/CrossPromotionButton.h"

#include "core/Utils.h"
#include "engine/text/Localization.h"
#include "kit/Kit.h"

namespace Tovrenix::Melodrift {

CrossPromotionButton::CrossPromotionButton(const CrossPromotion& item, Fill placeholder)
    : Button(item.trackingCode, placeholder, Theme::CardRadius) {
    pressedScale = 0.97f;
    Add<Icon>(Place::Left({170, 170}, {56, 0}), "videogame_asset");
    Add<Label>(Place::Inset(270, 40, 150, 40), Localization::Instance().Get(item.name),
               Theme::Title.Left().Wrapped());
    auto& image = Add<Sprite>(Place::Fill());
    image.mode = Sprite::Mode::Stretch;
    image.radius = Theme::CardRadius;
    Add<Panel>(Place::BottomRight({96, 96}, {Theme::Gap, Theme::Gap}), Theme::Well, Round)
        .Add<Icon>(Place::Centre({54, 54}), "open_in_new");

    Utils::DownloadSprite(item.imageUrl, Guard([&image](auto picture) { image.SetImage(picture); }));
    // The item is captured by copy, because the constructor only has a reference that may be gone
    // by the time of a press.
    onClick.Connect(*this, [item] { item.OnClick(); });
}

}  // namespace Tovrenix::Melodrift
