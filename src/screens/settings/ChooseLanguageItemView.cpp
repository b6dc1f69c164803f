/*
 * Shows one selectable language and passes a tap on to the game. The row looks up its flag on the
 * web or in the atlas when it is built. A tap sets the language and announces it, but does not
 * mark the row: that happens when the owner calls Refesh with the current language.
 */
#include "screens/settings/ChooseLanguageItemView.h"

#include "core/bus/MessageBus.h"
#include "core/downloads/AssetDownloader.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Image.h"
#include "engine/text/Icon.h"
#include "engine/text/Localization.h"
#include "kit/Theme.h"
#include "platform/UrlOpener.h"

namespace Tovrenix::Melodrift {
namespace {

/// Seconds
constexpr float FlagTimeOut = 15;

}  // namespace

// The base class reads myLanguage before it is moved into `language`; from then on only `language`
// may be used.
ChooseLanguageItemView::ChooseLanguageItemView(std::string myLanguage, const std::string& flag)
    : Button(myLanguage, Theme::Glass, 32),
      language(std::move(myLanguage)),
      flagIcon(Add<Sprite>(Place::Left({96, 64}, {24, 0}))),
      selected(Add<Panel>(Place::TopLeft({44, 44}, {92, 14}), Theme::Aqua, Round)) {
    flagIcon.radius = 12;
    selected.Add<Icon>(Place::Centre({32, 32}), "check", Theme::Ink);
    Add<Label>(Place::Inset(148, 8, 12, 8), language,
               Theme::Heading.With(&TextStyle::size, 38.f).Left().Wrapped().Plain());
    outline = Theme::Aqua;
    ShowFlag(flag);
    onClick.Connect(this, &ChooseLanguageItemView::ChooseLanguageClick);
}

void ChooseLanguageItemView::ShowFlag(const std::string& flag) {
    if (IsWebAddress(flag)) {
        const auto fail = [](const std::string& error) {
            Log::Warning("Error download img pack: {}", error);
        };
        // This callback uses the row, so it goes to the downloader through Guard; `fail` captures
        // nothing.
        const auto show = [this, flag, fail](const std::string& bytes) {
            flagIcon.SetImage(Image::Decode(bytes));
            if (flagIcon.GetImage()) return;
            // Bytes that don't decode are dropped from the cache, so a later attempt does not meet
            // them again.
            AssetDownloader::Instance().DropCachedAsset(flag);
            fail("not a picture");
        };
        AssetDownloader::Instance().DownloadAndCacheAsset(flag, 0, {Guard(show), fail}, FlagTimeOut);
    } else if (flag.find_first_of("/\\") == std::string::npos && Atlas::Instance().Find("Flags/" + flag)) {
        flagIcon.SetArt("Flags/" + flag);
    }
}

void ChooseLanguageItemView::Refesh(const std::string& currLanguage) {
    // Letter case is ignored: "english" selects the row "English".
    const bool current = Strings::ToLower(currLanguage) == Strings::ToLower(language);
    selected.SetActive(current);
    fill = current ? Theme::Aqua.WithAlpha(0.2f) : Theme::Glass;
    outlineWidth = current ? 4 : 0;
}

void ChooseLanguageItemView::ChooseLanguageClick() {
    Localization::Instance().SetLanguage(language);
    // Sends the language that Localization now reports, rather than the row's own string.
    MessageBus::Annouce({MessageBusType::LanguageChanged, Localization::Instance().Language()});
}

}  // namespace Tovrenix::Melodrift
