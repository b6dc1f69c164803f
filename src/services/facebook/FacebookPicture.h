#pragma once

#include <string>
#include <string_view>

#include "core/GameConsts.h"
#include "platform/DeploymentSettings.h"
#include "platform/http/Network.h"

namespace Tovrenix::Melodrift {

/// Where an account's picture is. The id may come from a peer, so it stays one segment of the path.
/// Empty when it cannot be one, or when no Graph host is set.
inline std::string FacebookPictureAddress(std::string_view userId) {
    const std::string& host = DeploymentSettings::Instance().Get("graphURL");
    if (host.empty() || userId.empty() || userId == "." || userId == "..") return {};
    return host + "/" + Network::PercentEncode(userId) +
           "/picture?type=" + std::string(GameConsts::USER_AVATAR_SIZE);
}

}  // namespace Tovrenix::Melodrift
