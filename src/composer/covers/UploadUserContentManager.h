#pragma once

#include <functional>

#include "composer/covers/EachCoverData.h"
#include "core/Singleton.h"

namespace Tovrenix::Melodrift {

/// The backend's five functions for covers. Each callback is optional and comes once, on the main thread
/// in a later frame; wrap it in `Guard` when its owner may end first.
class UploadUserContentManager : public Singleton<UploadUserContentManager> {
public:
    /// Gets none when the call failed or its reply is malformed. The result code is the caller's to read.
    template <class Record>
    using Reply = std::function<void(const std::optional<Record>&)>;

    void UploadUserContent(const EachCoverData& data, std::function<void(bool created)> callback = {});
    void GetCoverData(const std::string& songId, Reply<ResponseGetCoverData> callback = {});
    void GetListCoverDataByName(const std::string& name, Reply<ResponseGetListCoverByName> callback = {});
    void GetListCoverDataByRanking(Reply<ResponseGetListCoverByName> callback = {});
    void RatingCover(const std::string& song_id, int like, int unlike, int report,
                     Reply<ResponseBaseResult> callback = {});
};

}  // namespace Tovrenix::Melodrift
