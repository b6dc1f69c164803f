/*
 * Puts two saves before the player and reports the answer through the callbacks that came with
 * them. The stored conflict is the one open question: choosing a card and being disabled both take
 * it out before calling back, so a question gets at most one answer.
 */
#include "services/cloud/ProfileConflictPopup.h"

#include "core/Helpers.h"
#include "kit/Toast.h"

namespace Tovrenix::Melodrift {
namespace {

ProfileConflictLayout::Numbers NumbersOf(const UserDataModel& profile) {
    std::int64_t crowns = 0;
    std::int64_t stars = 0;
    for (const PlayerSong& song : profile.songs) {
        crowns += song.crowns;
        stars += song.stars;
    }
    // The signed std::ssize fits the signed array inside braces, where an unsigned size would be a
    // narrowing conversion.
    return {profile.level, profile.diamond, crowns, stars, std::ssize(profile.songs)};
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
    ui.Show(NumbersOf(info->localSave), NumbersOf(info->cloudSave));
}

void ProfileConflictPopup::OnKeyBack() {
    Toast::Show(Text::Key("conflict_no_back"));
}

void ProfileConflictPopup::Choose(bool cloud) {
    // The slot is emptied before Dismiss, so a following OnDisable finds nothing and does not
    // report the question as unanswered. Keeping the local save is reported as nullopt.
    if (const auto info = std::exchange(conflictInfo, std::nullopt))
        Helpers::CallbackWithValue(info->onConfirm, cloud ? std::optional(info->cloudSave) : std::nullopt);
    Dismiss();
}

void ProfileConflictPopup::OnDisable() {
    if (const auto info = std::exchange(conflictInfo, std::nullopt)) Helpers::Callback(info->onUnanswered);
}

}  // namespace Tovrenix::Melodrift
