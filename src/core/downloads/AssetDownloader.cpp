/*
 * Downloads files and keeps them on the device, with an enciphered index that records the version
 * of each address. A cached request first goes through ReadCached; on a miss it becomes a plain
 * download whose bytes are stored before the caller sees them. The index lives in memory from
 * construction on and is written back after a store or a drop. File names are worked out from the
 * address each time, so storing, reading and deleting must agree on them.
 */
#include "core/downloads/AssetDownloader.h"

#include "core/Helpers.h"
#include "core/UltilityExtensions.h"
#include "core/files/FileUtilities.h"
#include "engine/base/Strings.h"
#include "platform/DeploymentSettings.h"
#include "platform/http/HttpClient.h"

namespace Tovrenix::Melodrift {
namespace {

const std::string& DatabasePassword() {
    return DeploymentSettings::Instance().Get("downloadCachePassword");
}

/// Signed, as the names of cached files have always had it.
std::int32_t Hash(std::string_view text) {
    // Values above the signed range turn negative, for example 4294967295 becomes -1, so a file
    // name can contain minus signs.
    return static_cast<std::int32_t>(Strings::Fnv1a(text));
}

std::string CachedFileName(std::string_view url) {
    // For "a/b.csv" this joins the hash of the whole text and the hash of "/b.csv". Another
    // formula would leave the files already cached unreachable, neither read nor deleted.
    return fmt::format("{}{}", Hash(url), Hash(AssetDownloader::ExtractFileNameFromURL(url)));
}

/// These two never come from downloaded data, so they may name a local file.
bool IsDeploymentAddress(const std::string& url) {
    const DeploymentSettings& settings = DeploymentSettings::Instance();
    return url == settings.Get("gameVersionURL") || url == settings.Get("configURL");
}

}  // namespace

AssetDownloader::AssetDownloader()
    : db(FileUtilities::DeserializeObjectFromFile<DownloadedAssetDatabase>(DatabaseFile, DatabasePassword())
             .value_or(DownloadedAssetDatabase())) {}

int AssetDownloader::GetAssetVersion(const std::string& url) const {
    const auto entry = db.assets.find(url);
    return entry == db.assets.end() ? -1 : entry->second.version;
}

void AssetDownloader::DownloadAndCacheAsset(const std::string& url, int version, DownloadCallbacks callbacks,
                                            double timeout) {
    if (auto cached = ReadCached(url, version)) {
        // A cached answer is put off to the timer so that callers get it after this call has
        // returned, just as with a real download.
        App().timing.After(*this, RealSeconds(0),
                           [finished = std::move(callbacks.finished), bytes = std::move(*cached)] {
                               Helpers::CallbackWithValue(finished, bytes);
                           });
        return;
    }
    const auto store = [this, url, version, finished = callbacks.finished](const std::string& bytes) {
        if (!finished) return;
        // Storing comes before the callback, so that a caller who cannot parse the bytes can call
        // DropCachedAsset from inside it.
        Store(url, version, bytes);
        finished(bytes);
    };
    const auto report = [fail = callbacks.fail](const std::string& error) {
        UltilityExtensions::Print("Download error: " + error);
        Helpers::CallbackWithValue(fail, error);
    };
    DownloadAsset(url, {store, report, std::move(callbacks.progress)}, timeout);
}

void AssetDownloader::DownloadAsset(const std::string& url, DownloadCallbacks callbacks, double timeout) {
    const auto onDone = [callbacks](const HttpResponse& response) {
        if (response.error.empty())
            Helpers::CallbackWithValue(callbacks.finished, response.body);
        else
            Helpers::CallbackWithValue(callbacks.fail, response.error);
    };
    HttpClient::Instance().Send(
        {.url = url, .stallSeconds = timeout, .allowFileScheme = IsDeploymentAddress(url)}, Guard(onDone),
        callbacks.progress);
}

void AssetDownloader::DropCachedAsset(const std::string& url) {
    if (!db.assets.contains(url)) return;
    Forget(url);
    SaveDatabase();
}

std::string AssetDownloader::ExtractFileNameFromURL(std::string_view url) {
    const std::size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash));
}

/// An entry that cannot serve this version is forgotten.
std::optional<std::string> AssetDownloader::ReadCached(const std::string& url, int version) {
    if (!db.assets.contains(url)) return std::nullopt;
    auto bytes =
        GetAssetVersion(url) == version ? FileUtilities::LoadFile(CachedFileName(url)) : std::nullopt;
    // This covers both an outdated version and a file that is gone. The index is not written here;
    // if the run ends before the next write, the old entry is found without its file and forgotten
    // again.
    if (!bytes) Forget(url);
    return bytes;
}

void AssetDownloader::Store(const std::string& url, int version, const std::string& bytes) {
    const std::string name = CachedFileName(url);
    // The file is written before the index, so a failed save adds no entry. The caller still
    // receives the bytes.
    if (!FileUtilities::SaveFile(bytes, name)) return;
    db.assets[url] = {url, FileUtilities::GetWritablePath(name), version, App().clock.UtcNow().ToText()};
    SaveDatabase();
}

void AssetDownloader::Forget(const std::string& url) {
    FileUtilities::DeleteFile(CachedFileName(url));
    db.assets.erase(url);
}

void AssetDownloader::SaveDatabase() const {
    FileUtilities::SerializeObjectToFile(db, DatabaseFile, DatabasePassword());
}

}  // namespace Tovrenix::Melodrift
