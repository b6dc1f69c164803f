/*
 * Builds the node tree of the lives popup: a large heart with the count on it, an explanation, and
 * a table with one video row and three diamond rows. References to the parts that the controller
 * works with are returned.
 */
#include "screens/lives/LivesPopupLayout.h"

#include "kit/Kit.h"
#include "screens/rewards/Showcase.h"

namespace Tovrenix::Melodrift {

LivesPopupLayout LivesPopupLayout::Build(Node& root) {
    auto& body = root.Add<PopupFrame>(Place::Fill(), Text::Key("lives_title"), 1160).body;
    auto& heart = body.Add<Showcase>(Place::Top({260, 260}, {0, 10}), "icon_heart", Theme::Rose).picture;
    auto& count =
        heart.Add<RollingCounter>(Place::Inset(50, 50, 50, 70), Theme::Title.With(&TextStyle::size, 92.f));
    body.Add<Label>(Place::TopBand(110, 280, Theme::Gap), Text::Key("lives_explanation"),
                    Theme::Body.Colored(Theme::Muted).Wrapped());

    auto& offers = body.Add<Table>(Place::TopBand(0, 420), Axis::Vertical, 20);
    const auto offer = [&offers](const char* name, int hearts) {
        return &offers.Add<LivesExchangeItem>(Place::TopBand(LivesExchangeItem::Height), name, hearts);
    };
    // A braced list is evaluated from left to right, so the rows enter the table in this order,
    // video first.
    return {heart, count, *offer("video", 1), {offer("offer1", 2), offer("offer2", 3), offer("offer3", 4)}};
}

}  // namespace Tovrenix::Melodrift
