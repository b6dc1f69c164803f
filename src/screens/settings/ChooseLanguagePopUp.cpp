/*
 * Lists the configured languages in a scrolling grid and keeps the selection in step. A tap is
 * handled by the row, which sets the language and announces it; this popup hears the message while
 * active, marks the matching row, saves the language to the preferences and logs the change. The
 * rows belong to the grid, and the list keeps plain pointers to them.
 */
#include "screens/settings/ChooseLanguagePopUp.h"

#include "analytics/AnalyticsHelper.h"
#include "core/GameConsts.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/text/Localization.h"
#include "engine/widgets/ScrollView.h"
#include "kit/PopupFrame.h"
#include "platform/PlayerPrefs.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float RowGap = 20;
// 8 × 128 + 7 × 20 = 1164: eight rows and the seven gaps between them.
constexpr float EightRows = 8 * ChooseLanguageItemView::Height + 7 * RowGap;

}  // namespace

ChooseLanguagePopUp::ChooseLanguagePopUp() {
    auto& contan = Add<PopupFrame>(Place::Fill(), Text::Key("settings_language"), EightRows)
                       .body.Add<ScrollView>(Place::Fill(), "languages", Axis::Vertical)
                       .Content()
                       .Add<Grid>(Place::TopBand(0), 2, ChooseLanguageItemView::Height, RowGap);

    const std::vector<std::string>& entries = GameConfigs().localizeConfig;
    Log::Info("languages {}", entries.size());
    // An entry is a language and a flag split by '#': "English#en" gives both parts, while
    // "English" has one and is skipped. Further parts are ignored.
    for (const std::string& entry : entries)
        if (const auto parts = Strings::Split(entry, '#'); parts.size() >= 2)
            listLanguage.push_back(&contan.Add<ChooseLanguageItemView>({}, parts[0], parts[1]));
    // No message has arrived yet, so the first mark comes from Localization.
    SelectLanguageController(Localization::Instance().Language());
}

void ChooseLanguagePopUp::OnEnable() {
    PopupController::OnEnable();
    MessageBus::Instance().Subscribe(MessageBusType::LanguageChanged, WhileActive(),
                                     [this](const Message& message) { OnLanguageChanged(message); });
}

void ChooseLanguagePopUp::SelectLanguageController(const std::string& currLanguage) {
    for (ChooseLanguageItemView* row : listLanguage) row->Refesh(currLanguage);
}

void ChooseLanguagePopUp::OnLanguageChanged(const Message& message) {
    const auto* language = message.DataAs<std::string>();
    // A message without a string leaves the selection and the stored language as they were.
    if (!language) return;
    SelectLanguageController(*language);
    PlayerPrefs::Instance().SetString(GameConsts::CACHE_LANGUAGE, *language);
    PlayerPrefs::Instance().Save();
    AnalyticsHelper::Instance().LogClickItem("Change language " + *language);
}

}  // namespace Tovrenix::Melodrift
