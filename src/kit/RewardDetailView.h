#pragma once

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Table.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

/// One reward as an icon and a value. It takes the width that it needs.
class RewardDetailView : public Table {
public:
    explicit RewardDetailView(const TextStyle& style = Theme::Heading)
        : Table(Axis::Horizontal, style.size * 0.28f),
          rewardIcon(Add<Sprite>(Place::Left(Vec2{style.size, style.size} * 1.15f))),
          lbRewardValue(Add<Label>(Place::Left({0, style.size * 1.4f}), "", style)) {
        lbRewardValue.HugWidth(style.size * 7);
    }

    /// "icon_heart" stands for lives; any other picture is tinted as diamonds.
    void SetReward(std::string_view iconSpriteName, Text rewardValue) {
        rewardIcon.SetArt(iconSpriteName);
        rewardIcon.tint = iconSpriteName == "icon_heart" ? lifeColor : rubyColor;
        lbRewardValue.SetText(std::move(rewardValue));
    }

    Sprite& rewardIcon;
    Label& lbRewardValue;
    /// The pictures bring their own colours, which these only warm and cool a little.
    Color lifeColor = Lerp(Theme::White, Theme::Rose, 0.1f);
    Color rubyColor = Lerp(Theme::White, Theme::Aqua, 0.1f);
};

}  // namespace Tovrenix::Melodrift
