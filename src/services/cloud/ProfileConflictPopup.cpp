#include "services/cloud/ProfileConflictPopup.h"

#include <array>

#include "core/Helpers.h"
#include "kit/Motion.h"
#include "kit/Theme.h"
#include "kit/Toast.h"

namespace Tovrenix::Melodrift {
namespace {

using Numbers = std::array<std::int64_t, 5>;

Numbers NumbersOf(const UserDataModel& profile) {
    std::int64_t crowns = 0;
    std::int64_t stars = 0;
    for (const PlayerSong& song : profile.songs) {
        crowns += song.crowns;
        stars += song.stars;
    }
    return {profile.level, profile.diamond, crowns, stars, std::ssize(profile.songs)};
}

/// The numbers in which this side is ahead stand out.
void Show(const ProfileConflictLayout::Side& side, const Numbers& own, const Numbers& other) {
    for (std::size_t i = 0; i < own.size(); ++i) {
        side.numbers[i]->SetText(Text::Number(own[i]));
        side.numbers[i]->SetColor(own[i] > other[i] ? Theme::Mint : Theme::White);
    }
}

}  // namespace

ProfileConflictPopup::ProfileConflictPopup() {
    ui.local.choose.onClick.Connect(this, &ProfileConflictPopup::ChooseLocal);
    ui.cloud.choose.onClick.Connect(this, &ProfileConflictPopup::ChooseCloud);
}

void ProfileConflictPopup::OnSet(const std::any& data) {
    const auto* info = std::any_cast<ConflictInfo>(&data);
    if (!info) return;
    conflictInfo = *info;
    Show(ui.cloud, NumbersOf(info->cloudSave), NumbersOf(info->localSave));
    Show(ui.local, NumbersOf(info->localSave), NumbersOf(info->cloudSave));
    Motion::SlideIn(ui.local.card, 0.1f);
    Motion::SlideIn(ui.cloud.card, 0.16f);
}

void ProfileConflictPopup::OnKeyBack() {
    Toast::Show(Text::Key("conflict_no_back"));
}

void ProfileConflictPopup::Choose(bool cloud) {
    if (const auto info = std::exchange(conflictInfo, std::nullopt))
        Helpers::CallbackWithValue(info->onConfirm, cloud ? std::optional(info->cloudSave) : std::nullopt);
    Dismiss();
}

void ProfileConflictPopup::OnDisable() {
    if (const auto info = std::exchange(conflictInfo, std::nullopt)) Helpers::Callback(info->onUnanswered);
}

}  // namespace Tovrenix::Melodrift
