/*
 * Builds the share popup's nodes under the given root and returns references to the five that the
 * popup drives. The nodes belong to the tree, so the result must not be used after the root is
 * gone.
 */
#include "services/sharing/ShareFacebookLayout.h"

#include "kit/Kit.h"

namespace Tovrenix::Melodrift {

ShareFacebookLayout ShareFacebookLayout::Build(Node& root) {
    using Kind = PillButton::Kind;
    Node& body = root.Add<PopupFrame>(Place::Fill(), Text::Key("share_title"), 1240).body;

    auto& stage = body.Add(Place::TopBand(820));
    stage.Add<Sprite>(Place::Centre({1000, 1000}), "glow", Theme::Rose.WithAlpha(0.4f));
    // Starts hidden and without a size; ShareFacebookPopUp sets both once it has a decoded
    // picture.
    auto& print = stage.AddInactive<Panel>(Place::Centre({}), Theme::White, 36);
    print.rotation = -0.04f;
    // Inset on every side, which is why the popup adds twice the border to the picture's size.
    auto& picture = print.Add<Sprite>(Place::Fill(Border));
    picture.radius = 26;

    auto& comment = body.Add<TextField>(Place::BottomBand(210, Theme::ButtonHeight + 36), "comment",
                                        Text::Key("share_hint"), TextField::Lines::Many);
    auto& cancel = body.Add<PillButton>(Place::BottomLeft({340, Theme::ButtonHeight}), "cancel",
                                        Kind::Secondary, Text::Key("cancel"));
    auto& post = body.Add<PillButton>(Place::BottomRight({500, Theme::ButtonHeight}), "post", Kind::Primary,
                                      Text::Key("share_post"), "send");
    // Follows the order of the struct's fields, not of creation. Both buttons have the same type,
    // so swapping them would still compile.
    return {print, picture, comment, post, cancel};
}

}  // namespace Tovrenix::Melodrift
