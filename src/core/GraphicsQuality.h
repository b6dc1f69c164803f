#pragma once

/// The choice between HD and SD graphics, kept in the settings store.
namespace Tovrenix::Melodrift::GraphicsQuality {

/// Whether the first launch has made its choice.
bool IsChosen();
bool HDGraphicOn();
void SetHDGraphicOn(bool on);

/// Chooses by the device's power when no choice is stored, then applies the stored choice.
void SettingEffect();

}  // namespace Tovrenix::Melodrift::GraphicsQuality
