/*
 * Sends the cover requests to named backend functions and hands the parsed replies to the callers'
 * callbacks. Publishing reads the result code itself, since its callback wants only yes or no; the
 * other requests share one template that parses the reply into a record. No state is kept between
 * requests.
 */
#include "composer/covers/UploadUserContentManager.h"

#include "core/Helpers.h"
#include "core/Utils.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {
namespace {

// The result code that counts as a published cover.
constexpr int Created = 1;

// Record is deduced from the callback's type, so the signature of the calling method decides how
// the reply is parsed.
template <class Record>
void Call(std::string_view function, const Json& parameters, std::string logPrefix,
          UploadUserContentManager::Reply<Record> callback) {
    // The prefix and the callback are captured by copy, because the reply comes after this
    // function has returned.
    Utils::CallParseFunction(function, parameters, [=](const Json& reply) {
        const std::optional<Record> record = FromJson<Record>(reply);
        // Any reply that is not null is logged at error level, successful ones too, so an entry
        // here does not by itself mean a failure. The text is the parsed record, not the raw
        // reply.
        if (!reply.IsNull()) Log::Error("{}{}", logPrefix, ToJson(record).Dump());
        Helpers::CallbackWithValue(callback, record);
    });
}

}  // namespace

void UploadUserContentManager::UploadUserContent(const EachCoverData& data,
                                                 std::function<void(bool)> callback) {
    // The song id, the votes and the ranking are not sent, even when they are set in `data`.
    const Json parameters = Json::Object({{"user_id", data.user_id},
                                          {"user_name", data.user_name},
                                          {"country_code", data.country_code},
                                          {"song", data.song},
                                          {"artist", data.artist},
                                          {"data", data.data},
                                          {"max_bpm", data.max_bpm},
                                          {"tick_per_tile", data.tick_per_tile},
                                          {"priority", data.priority}});
    Utils::CallParseFunction(
        "CreateNewCover", parameters, [callback = std::move(callback)](const Json& reply) {
            if (reply.IsObject()) Log::Error("UploadUserContent:{}", reply.Dump());
            const Json& code = reply["result_code"];
            // The code may come as a string or as a number: a string is used as it is, anything
            // else through its dumped text, so "1" and 1 both count as created. A reply without
            // the code gives false.
            Helpers::CallbackWithValue(callback, Strings::ParseInt(code.AsString(code.Dump())) == Created);
        });
}

void UploadUserContentManager::GetCoverData(const std::string& songId, Reply<ResponseGetCoverData> callback) {
    Call("GetCoverData", Json::Object({{"song_id", songId}}), "GetCoverData:", std::move(callback));
}

void UploadUserContentManager::GetListCoverDataByName(const std::string& name,
                                                      Reply<ResponseGetListCoverByName> callback) {
    // The backend's name for this function has no "List" in it, while the log prefix does; the
    // ranking request below differs in the same way.
    Call("GetCoverDataByName", Json::Object({{"name", name}}),
         "GetListCoverDataByName:", std::move(callback));
}

void UploadUserContentManager::GetListCoverDataByRanking(Reply<ResponseGetListCoverByName> callback) {
    Call("GetCoverDataByRanking", Json::Object(), "GetListCoverDataByRanking:", std::move(callback));
}

void UploadUserContentManager::RatingCover(const std::string& song_id, int like, int unlike, int report,
                                           Reply<ResponseBaseResult> callback) {
    // `like` and `unlike` travel as up_vote and down_vote, the same keys that a cover uses for its
    // votes.
    const Json parameters =
        Json::Object({{"song_id", song_id}, {"up_vote", like}, {"down_vote", unlike}, {"report", report}});
    Call("RatingCover", parameters, "RankingCover:", std::move(callback));
}

}  // namespace Tovrenix::Melodrift
