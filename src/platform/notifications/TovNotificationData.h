#pragma once

#include <cstdint>
#include <string>

#include "platform/AppInfo.h"

namespace Tovrenix {
class JsonFields;
}

namespace Tovrenix::Push {

enum class TovNotificationType : int {
    NONE = 0,
    PUSH_NORMAL = 1,
    PUSH_IMAGE_INSIDE = 2,
    CUSTOM_UI = 3,
    CUSTOM_UI_EXPAND = 4,
    CUSTOM_UI_2 = 5,
    CUSTOM_BY_APP = 7,
    CUSTOM_BY_APP_EXPAND = 8,
};

/// A local notification. It travels to the push plugin, and back when it is opened, as one JSON object.
struct TovNotificationData {
    int notification_id = 0;
    TovNotificationType type = TovNotificationType::NONE;
    std::string title;
    std::string content;
    /// The game's own payload, as JSON text.
    std::string extra_info;
    std::string event_name;
    std::string url_image;
    std::string url_image_logo;
    std::string sound;
    bool is_vibrate = false;
    std::string url_redirect;
    std::string button_name;
    int icon_button = -1;
    std::string channel_id{AppInfo::Name};
    std::string group{AppInfo::Name};
    bool is_touch_all = true;
    std::string layout_small = "custom_notification_small";
    std::string layout_big = "custom_notification_big";
    std::string extra_text_1;
    std::string extra_text_2;
    std::string extra_text_3;
    std::string app_icon;
    /// From the moment it is registered.
    std::int64_t after_second = 0;

    void MapFields(JsonFields& map);
};

}  // namespace Tovrenix::Push
