/*
 * Keeps a leaderboard entry's ranking value in step with its score, crowns and stars: the
 * constructor, Set and reading from JSON all end in CalculateValue.
 */
#include "profile/model/SongRecord.h"

#include <algorithm>
#include <climits>

#include "platform/JsonFields.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {

SongRecord::SongRecord(std::string userId, std::string userName, int crowns, int stars, int score)
    : userId(std::move(userId)), userName(std::move(userName)) {
    Set(score, crowns, stars);
}

// Score 50 with 2 crowns and 3 stars gives 5000 + 20 + 3 = 5023. The sum is formed in long long
// because any score above 21474836 would overflow an int once multiplied by 100.
int SongRecord::CalculateValue(int score, int crowns, int stars) {
    return static_cast<int>(std::clamp<long long>(score * 100LL + crowns * 10LL + stars, INT_MIN, INT_MAX));
}

void SongRecord::Set(int newScore, int newCrowns, int newStars) {
    score = newScore;
    crowns = newCrowns;
    stars = newStars;
    value = CalculateValue(score, crowns, stars);
}

void SongRecord::MapFields(JsonFields& map) {
    map("index", index);
    map("userId", userId);
    map("userName", userName);
    map("stars", stars);
    map("crowns", crowns);
    map("score", score);
    if (map.IsReading())
        Set(score, crowns, stars);
    else
        map("value", value);
}

bool SongRecord::IsMe() const {
    return userId.empty() || ProfileHelper::Instance().FacebookUserId() == userId;
}

}  // namespace Tovrenix::Melodrift
