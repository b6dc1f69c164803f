#pragma once

#include "core/Singleton.h"

namespace Tovrenix::Melodrift {

/// Counts the random and the friends battles of this install, and reports the count after each.
class AbusedAnalyticsHelper : public Singleton<AbusedAnalyticsHelper> {
public:
    AbusedAnalyticsHelper();

    void OnBattlePlayed();

private:
    int battles;
    int friendBattles;
};

}  // namespace Tovrenix::Melodrift
