/*
 * Feeds one arbitrary text to the game as the answer to its backend calls, over a real HTTP
 * connection to a local server. The managers send their requests, the game is stepped until all
 * have been answered, and then the code that uses the stored answers is run as well. The callbacks
 * here carry a reply further than the parsing: into the player's profile and into the building of
 * a cover's tiles.
 */
#include <thread>

#include "composer/covers/UploadUserContentManager.h"
#include "core/Utils.h"
#include "core/data/GameManager.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzStage.h"
#include "platform/Encryption.h"
#include "platform/Json.h"
#include "platform/backend/ParseClient.h"
#include "platform/http/HttpClient.h"
#include "profile/ProfileHelper.h"
#include "profile/model/CloudDataModel.h"
#include "services/geo/GeoLocationManager.h"
#include "services/leaderboards/LeaderboardManager.h"
#include "services/leaderboards/SongLeaderboardManager.h"
#include "songs/tiles/TileBuilder.h"
#include "support/LoopbackServer.h"

namespace Tovrenix::Melodrift::Fuzz {
namespace {

// The profile is compared before it replaces the current one, as afterwards the two would be
// equal. The result is not needed; the comparison only has to cope with the data.
void TakeCloudProfile(const Json& reply) {
    const auto cloud = CloudDataModel::Create(reply);
    if (!cloud) return;
    const UserDataModel profile(*cloud);
    ProfileHelper::Instance().UserData()->Equals(profile);
    ProfileHelper::Instance().ReplaceUserData(profile);
    ProfileHelper::Instance().RestoreAchievements();
}

void BuildCover(const std::optional<ResponseGetCoverData>& reply) {
    if (!reply || !reply->data) return;
    const EachCoverData& cover = *reply->data;
    const SongDataModel song{
        .maxBPM = static_cast<float>(cover.max_bpm), .ticksPerTile = cover.tick_per_tile, .speedModifier = 1};
    // Data that is not valid Base64 goes on as empty text, so the decoder sees that case too.
    auto level = DecodeMidiLevel(song, Encryption::FromBase64(cover.data).value_or(""));
    // Tiles are built only for a level that could be decoded and has a playable speed.
    if (level && HasPlayableSpeed(*level)) TileBuilder::BuildAll(*level);
}

}  // namespace

/// A server answers every call with these bytes.
void BackendReply(std::string_view bytes) {
    // Text that isn't JSON ends here, before the cost of starting a server and a game.
    if (!Json::Parse(bytes)) return;
    // Declared before the stage and so destroyed after it: the server is still there while the
    // game shuts down.
    LoopbackServer server;
    for (const char* path :
         {"/geo", "/users", "/functions/GetPlayerDataV1", "/functions/GetGlobalLeaderboard",
          "/functions/GetGlobalSongLeaderboard", "/functions/GetCoverData", "/functions/GetCoverDataByName"})
        server.Serve(path, std::string(bytes));

    Stage stage;
    stage.StartManagers();
    // The address has to be in place before the location manager is initialized below. The configs
    // are marked as loaded by hand, since none are fetched here.
    GameManager::Instance().configs.CHECK_GEO_IP_URL = server.Url("/geo");
    GameManager::Instance().configsLoaded = true;
    ParseClient::Instance().Initialize("game", server.Url("/"), "key");

    GeoLocationManager::Instance().Initialize();
    ParseClient::Instance().LogInWithFacebook("1", "token", App().clock.UtcNow(), {});
    Utils::CallParseFunction("GetPlayerDataV1", Json::Object(), TakeCloudProfile);
    LeaderboardManager::Instance().GlobalLeaderboard.RequestData();
    SongLeaderboardManager::Instance().GlobalLeaderboards.RequestData("song");
    UploadUserContentManager::Instance().GetCoverData("1", BuildCover);
    UploadUserContentManager::Instance().GetListCoverDataByName("song", [](const auto&) {});
    // The game's clock stands still, so nothing times out on a busy machine.
    stage.frameTime = 0;
    // Each step lets the game take in what has arrived, and the short sleep leaves the server time
    // to answer.
    for (; !HttpClient::Instance().IsIdle(); stage.Step())
        std::this_thread::sleep_for(std::chrono::microseconds(500));

    GeoLocationManager::Instance().CountryCode().value().GetCountryCode();
    // The leaderboards now work on whatever entries the reply left in them.
    LeaderboardManager::Instance().UpdateMyNewRecord();
    SongLeaderboardManager::Instance().GlobalLeaderboards.UpdateMySongRecord("song", 3, 3, 1000);
    stage.UseProfile();
}

}  // namespace Tovrenix::Melodrift::Fuzz
