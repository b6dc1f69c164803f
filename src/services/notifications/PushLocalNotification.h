#pragma once

#include "core/SingletonMono.h"

namespace Tovrenix::Melodrift {

/// Schedules a week of comeback messages whenever the game is paused or quits, cancels them when it is
/// back, and pays the diamonds that an opened one promised. It follows the application's pauses by itself.
class PushLocalNotification : public SingletonMono<PushLocalNotification> {
public:
    /// Schedules once per pause.
    void OnAppPause();
    void OnAppResume();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnPause(bool paused) override { paused ? OnAppPause() : OnAppResume(); }

private:
    void InitAllPushNotification() const;
    void OpenFromPushCallBack(const std::string& json);
    Routine PayOnceLoaded(int diamonds);

    bool appPaused = true;
    /// The install's test group; -1 until the start.
    int pushUserType = -1;
};

}  // namespace Tovrenix::Melodrift
