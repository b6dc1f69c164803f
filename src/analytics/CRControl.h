#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace Tovrenix::Melodrift {

/// The bridge through which a native plugin reports analytics events.
class CRControl : public Singleton<CRControl> {
public:
    /// Takes "name;key@value,key@value". The pairs are optional, and a bad first one drops the second.
    void OnLogEvent(std::string_view text);
    void LogEvent(const std::string& eventName, const std::string& key1, const std::string& value1,
                  const std::string& key2, const std::string& value2);

    /// The menu bar's hook for cross promotion. It only logs.
    void ShowAds();
};

}  // namespace Tovrenix::Melodrift
