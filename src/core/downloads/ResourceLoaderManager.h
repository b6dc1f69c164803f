#pragma once

#include <map>

#include "core/Singleton.h"
#include "core/Utils.h"

namespace Tovrenix::Melodrift {

/// Players' pictures, downloaded with retries and kept in memory for the run.
class ResourceLoaderManager : public Singleton<ResourceLoaderManager> {
public:
    /// Calls back at once for a picture that is loaded already, and never for one that fails.
    void DownLoadTexture(const std::string& url, PictureCallback callback);

private:
    void Attempt(const std::string& url, PictureCallback callback, int retriesLeft);

    std::map<std::string, std::shared_ptr<const Image>> dicTextureLoader;
};

}  // namespace Tovrenix::Melodrift
