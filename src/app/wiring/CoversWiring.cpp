/*
 * Gives the song loader a function that requests cover data through the composer's upload manager,
 * so the loader needs no dependency on it.
 */
#include "app/wiring/CoversWiring.h"

#include "composer/covers/UploadUserContentManager.h"
#include "engine/base/Log.h"
#include "platform/JsonFields.h"
#include "songs/SongLoader.h"

namespace Tovrenix::Melodrift {

void WireCovers() {
    SongLoader::Instance().getCoverData = [](const std::string& songId, SongLoader::CoverReply reply) {
        UploadUserContentManager::Instance().GetCoverData(
            songId, [reply = std::move(reply)](const std::optional<ResponseGetCoverData>& response) {
                Log::Info("GetCoverData finish: {}", response ? ToJson(*response).Dump() : "null");
                // The caller gets an answer in either case: nullopt when the response or its data
                // is absent, the cover data otherwise.
                reply(response && response->data ? std::optional(response->data->data) : std::nullopt);
            });
    };
}

}  // namespace Tovrenix::Melodrift
