/*
 * Fills a list row with a randomly drawn game and draws again after each press. A draw replaces
 * the stored game, the icon request and the title together, so that a press opens the game the
 * title names.
 */
#include "services/promotion/CrossPromotionItemView.h"

#include "core/Utils.h"
#include "kit/Kit.h"

namespace Tovrenix::Melodrift {

CrossPromotionItemView::CrossPromotionItemView()
    : Button("promotion", Theme::Glass, Theme::CardRadius),
      icon(Add<Sprite>(Place::Left({160, 160}, {28, 0}), "logo")),
      lblTitle(
          Add<Label>(Place::Inset(220, 40, 170, 108), Text::Key("promotion_title"), Theme::Heading.Left())) {
    pressedScale = 0.98f;
    icon.radius = 32;
    Add<Label>(Place::Inset(220, 112, 170, 44), Text::Key("promotion_tile"), Theme::Caption.Left());
    Add<Panel>(Place::Right(Theme::RoundButton, {36, 0}), Theme::Violet, Round)
        .Add<Icon>(Place::Centre({60, 60}), "open_in_new");
    onClick.Connect(this, &CrossPromotionItemView::OnClickPlay);
}

bool CrossPromotionItemView::Randomize() {
    // The draw does not exclude the game on show, so the same one may come up twice running.
    item = CrossPromotionManager::Instance().GetRandomItem();
    if (!item) return false;
    // Must come before the new Guard: renewed afterwards, it would cut off the request just made
    // as well.
    download.Renew();
    Utils::DownloadSprite(item->iconUrl, download.Guard([this](auto picture) { icon.SetImage(picture); }));
    lblTitle.SetText(Text::Key(item->name));
    return true;
}

void CrossPromotionItemView::OnClickPlay() {
    // Handled first, because Randomize replaces the item.
    if (item) item->OnClick();
    Randomize();
}

}  // namespace Tovrenix::Melodrift
