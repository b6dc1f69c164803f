/*
 * Turns crowns and stars into one sortable number and tells the player's row from the others.
 */
#include "services/leaderboards/PlayerRecord.h"

#include <algorithm>
#include <climits>

#include "platform/JsonFields.h"
#include "services/leaderboards/OwnRow.h"

namespace Tovrenix::Melodrift {

int PlayerRecord::CalculateValue(int crowns, int stars) {
    // 3 crowns and 25 stars give 30025. The product is a `long long`, so 300000 crowns end at
    // `INT_MAX` instead of overflowing.
    return static_cast<int>(std::clamp<long long>(crowns * 10000LL + stars, INT_MIN, INT_MAX));
}

bool PlayerRecord::IsMe() const {
    // A row cached for a guest still counts as the player's after a login.
    return userId.empty() || userId == OwnRow::UserId();
}

void PlayerRecord::MapFields(JsonFields& map) {
    map("userId", userId)("userName", userName)("crowns", crowns)("stars", stars);
    if (map.IsReading())
        value = CalculateValue(crowns, stars);
    else
        map("value", value);
}

}  // namespace Tovrenix::Melodrift
