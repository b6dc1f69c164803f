/*
 * Builds the shared body of popups that offer something for a video: an empty stage, a promise,
 * and a button at the bottom. The caller puts its own picture on the stage and calls
 * ShowVideoAvailable to choose between the button and the notice.
 */
#include "screens/rewards/VideoOfferLayout.h"

#include "kit/Kit.h"
#include "screens/rewards/Showcase.h"

namespace Tovrenix::Melodrift {

VideoOfferLayout VideoOfferLayout::Build(Node& root, Text title, Text promise) {
    auto& body = root.Add<PopupFrame>(Place::Fill(), std::move(title), 800).body;
    auto& stage = body.Add(Place::Top({360, 360}, {0, 30}));
    body.Add<Label>(Place::TopBand(180, 440, Theme::Gap), std::move(promise), Theme::Heading.Wrapped());

    // The button and the notice overlap here, so ShowVideoAvailable has to be called before the
    // popup is seen.
    const Place action = Place::BottomBand(Theme::ButtonHeight);
    auto& video = body.Add<PillButton>(action, "video", PillButton::Kind::Primary, Text::Key("offer_watch"),
                                       "ondemand_video");
    auto& noVideo = body.Add<Panel>(action, Theme::Well, Panel::Round);
    noVideo.Add<Label>(Place::Inset(Theme::Margin, 0, Theme::Margin, 0), Text::Key("offer_no_video"),
                       Theme::Body.Colored(Theme::Muted));
    return {stage, video, noVideo};
}

// The badge is a child of the showcase's picture, so it springs in and floats along with it.
void VideoOfferLayout::AddDoubleXPPicture() const {
    stage.Add<Showcase>(Place::Fill(), "menu/bolt", Theme::Aqua)
        .picture.Add<Panel>(Place::BottomRight({170, 170}, {-30, 0}), Theme::Accents[0], Panel::Round)
        .Add<Label>(Place::Fill(10), "×2", Theme::Title.With(&TextStyle::size, 84.f));
}

void VideoOfferLayout::ShowVideoAvailable(bool available) const {
    btnVideo.SetActive(available);
    noVideo.SetActive(!available);
}

}  // namespace Tovrenix::Melodrift
