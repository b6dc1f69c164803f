/*
 * Chooses between HD and SD drawing, keeps the choice in the player's preferences and applies it.
 * SetHDGraphicOn only stores a choice; SettingEffect must run for the resolution to follow.
 */
#include "core/GraphicsQuality.h"

#include "core/CheckScreenAPI.h"
#include "engine/base/Log.h"
#include "platform/DeviceInfo.h"
#include "platform/PlayerPrefs.h"

namespace Tovrenix::Melodrift::GraphicsQuality {
namespace {

constexpr std::string_view ChosenKey = "SettingEffect";
constexpr std::string_view HDKey = "HDGraphicOn";

// Four processors at 1800 MHz give 7200 and reach the required 5000; four at 1200 give 4800 and do
// not.
bool SuitsHD(const DeviceInfo& device) {
    return device.maxTextureSize >= CheckScreenAPI::MAX_TEXTURE_REQUIRE &&
           device.processorCount * device.processorFrequency >= CheckScreenAPI::TOTAL_PROCESSOR_REQUIRE;
}

}  // namespace

bool IsChosen() {
    return PlayerPrefs::Instance().GetInt(ChosenKey) != 0;
}

bool HDGraphicOn() {
    return PlayerPrefs::Instance().GetInt(HDKey) == 1;
}

void SetHDGraphicOn(bool on) {
    PlayerPrefs::Instance().SetInt(HDKey, on ? 1 : 0);
    PlayerPrefs::Instance().Save();
}

void SettingEffect() {
    Log::Info("setting effect");
    // The device is judged once, and later calls keep the stored choice. ChosenKey is set first so
    // that the save in SetHDGraphicOn covers both values.
    if (!IsChosen()) {
        PlayerPrefs::Instance().SetInt(ChosenKey, 1);
        SetHDGraphicOn(SuitsHD(DeviceInfo::Instance()));
    }
    if (HDGraphicOn()) {
        Log::Info("ResolutionHD");
        CheckScreenAPI::Instance().ResolutionHD();
    } else {
        Log::Info("ResolutionSD");
        CheckScreenAPI::Instance().ResolutionSD();
    }
}

}  // namespace Tovrenix::Melodrift::GraphicsQuality
