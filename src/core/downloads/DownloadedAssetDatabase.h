#pragma once

#include <map>
#include <string>

namespace Tovrenix {
class JsonFields;
}

namespace Tovrenix::Melodrift {

struct DownloadedAssetItem {
    std::string url;
    std::string localPath;
    int version = 0;
    /// UTC
    std::string dateCreated;

    void MapFields(JsonFields& map);
};

/// What the download cache holds, as its index file stores it.
struct DownloadedAssetDatabase {
    /// By address.
    std::map<std::string, DownloadedAssetItem> assets;

    void MapFields(JsonFields& map);
};

}  // namespace Tovrenix::Melodrift
