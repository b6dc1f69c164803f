/*
 * Names the JSON fields of the download index; a renamed field would no longer match the indexes
 * already saved.
 */
#include "core/downloads/DownloadedAssetDatabase.h"

#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {

void DownloadedAssetItem::MapFields(JsonFields& map) {
    map("url", url);
    map("localPath", localPath);
    map("version", version);
    map("dateCreated", dateCreated);
}

void DownloadedAssetDatabase::MapFields(JsonFields& map) {
    map("assets", assets);
}

}  // namespace Tovrenix::Melodrift
