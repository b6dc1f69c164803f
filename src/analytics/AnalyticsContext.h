#pragma once

#include <functional>
#include <string>

namespace Tovrenix::Melodrift {

/// What events report of the folders above this one, read at the moment an event is sent.
struct AnalyticsContext {
    struct Player {
        int playSongCount = 0;
        int diamonds = 0;
    };
    struct Battle {
        bool playingWithFriends = false;
        std::string sceneName;
        std::string stepName;
    };
    struct Facebook {
        bool isInitialized = false;
        std::string loginPlace;
        std::string incentiveTextChoice;
    };

    std::function<Player()> player = [] { return Player{}; };
    std::function<Battle()> battle = [] { return Battle{}; };
    std::function<Facebook()> facebook = [] { return Facebook{}; };
};

}  // namespace Tovrenix::Melodrift
