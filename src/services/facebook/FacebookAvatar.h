#pragma once

#include "kit/Avatar.h"

namespace Tovrenix::Melodrift {

/// A player's Facebook picture, and a default one until that has arrived. Safe in a recycled row.
class FacebookAvatar : public Avatar {
public:
    using Avatar::Avatar;

    /// An empty id keeps the default picture.
    void Show(const std::string& userId, std::string_view defaultArt);

private:
    Owner showing;
};

}  // namespace Tovrenix::Melodrift
