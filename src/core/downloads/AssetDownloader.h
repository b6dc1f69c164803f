#pragma once

#include "core/Singleton.h"
#include "core/downloads/DownloadedAssetDatabase.h"

namespace Tovrenix::Melodrift {

/// Each is optional. Exactly one of `finished` and `fail` is called, on the main thread in a later frame;
/// wrap them in `Guard` when their owner may end first.
struct DownloadCallbacks {
    std::function<void(const std::string& bytes)> finished;
    std::function<void(const std::string& error)> fail;
    /// From 0 to 1, ten times a second.
    std::function<void(float)> progress;
};

/// The versioned download cache: a fetched file is served from the writable folder for as long as the same
/// version is asked for. Only http and https are fetched, except for the addresses in the deployment
/// settings.
class AssetDownloader : public Singleton<AssetDownloader> {
public:
    static constexpr std::string_view DatabaseFile = "2490949710087171340874";
    /// Real seconds without progress.
    static constexpr double DefaultTimeout = 15;

    AssetDownloader();

    /// -1 when the address is not cached.
    int GetAssetVersion(const std::string& url) const;
    /// Without `finished` nothing is stored.
    void DownloadAndCacheAsset(const std::string& url, int version, DownloadCallbacks callbacks,
                               double timeout = DefaultTimeout);
    /// The same without the cache.
    void DownloadAsset(const std::string& url, DownloadCallbacks callbacks, double timeout = DefaultTimeout);
    /// Call this when the bytes could not be parsed, or they will be served again.
    void DropCachedAsset(const std::string& url);

    /// From the last "/" on, that included; the whole text when it has none.
    static std::string ExtractFileNameFromURL(std::string_view url);

private:
    std::optional<std::string> ReadCached(const std::string& url, int version);
    void Store(const std::string& url, int version, const std::string& bytes);
    void Forget(const std::string& url);
    void SaveDatabase() const;

    DownloadedAssetDatabase db;
};

}  // namespace Tovrenix::Melodrift
