/*
 * Builds the splash screen's node tree and returns references to the parts that change later. The
 * logo and wordmark are visible from the start, while the loading view, message and retry button
 * share one status area and begin inactive. The tree under root holds the nodes, so the returned
 * references are only usable while those nodes exist.
 */
#include "app/splash/SplashScreenLayout.h"

#include "kit/Kit.h"
#include "kit/VersionLabel.h"

namespace Tovrenix::Melodrift {

SplashScreenLayout SplashScreenLayout::Build(Node& root) {
    root.Add<Backdrop>(Place::Fill());

    auto& logo = root.Add(Place::Centre({440, 440}, {0, -330}));
    logo.Add<Sprite>(Place::Centre({1100, 1100}), "glow", Theme::Rose.WithAlpha(0.4f));
    logo.Add<Sprite>(Place::Fill(), "logo");

    auto& wordmark = root.Add(Place::Centre({Theme::ContentWidth, 260}, {0, 70}));
    wordmark.Add<Label>(Place::TopBand(180), std::string(AppInfo::Name),
                        Theme::Display.With(&TextStyle::size, 140.f));
    wordmark.Add<Label>(Place::BottomBand(70), Text::Key("splash_tagline"),
                        Theme::Body.Colored(Theme::Muted));

    auto& status = root.Add(Place::Bottom({Theme::ContentWidth, 400}, {0, 190}));
    // The spinner is an active child of this inactive container, so the controller must enable the
    // container for it to show.
    auto& loading = status.AddInactive(Place::Fill());
    auto& spinner = loading.Add<Spinner>(Place::Centre(Spinner::DefaultSize));
    auto& message =
        status.AddInactive<Label>(Place::TopBand(210, 0, Theme::Margin), "", Theme::Body.Wrapped());
    auto& retry = status.AddInactive<PillButton>(Place::Bottom({560, Theme::ButtonHeight}), "retry",
                                                 PillButton::Kind::Primary, Text::Key("retry"), "refresh");

    root.Add<VersionLabel>(Place::BottomBand(50, Theme::Margin));

    // The order must match the struct's fields: several are Node references, so swapping logo and
    // wordmark would still compile.
    return {logo, wordmark, loading, spinner, message, retry};
}

}  // namespace Tovrenix::Melodrift
