/*
 * Binds each field of a notification to its JSON key in a single `MapFields`. The schedule's file
 * and the launch data both use this form, so renaming a key here also affects notifications that
 * were saved under the old one.
 */
#include "platform/notifications/TovNotificationData.h"

#include "platform/JsonFields.h"

namespace Tovrenix::Push {

void TovNotificationData::MapFields(JsonFields& map) {
    map("notification_id", notification_id)("type", type)("title", title)("content", content);
    map("extra_info", extra_info)("event_name", event_name)("url_image", url_image);
    map("url_image_logo", url_image_logo)("sound", sound)("is_vibrate", is_vibrate);
    map("url_redirect", url_redirect)("button_name", button_name)("icon_button", icon_button);
    map("channel_id", channel_id)("group", group)("is_touch_all", is_touch_all);
    map("layout_small", layout_small)("layout_big", layout_big);
    map("extra_text_1", extra_text_1)("extra_text_2", extra_text_2)("extra_text_3", extra_text_3);
    map("app_icon", app_icon)("after_second", after_second);
}

}  // namespace Tovrenix::Push
