/*
 * Fetches pictures by address and shares each decoded one through an in-memory map. A request that
 * ends in an error is sent again straight away, up to MaxRetry times, so 3 retries mean at most
 * four requests. An answer that does not decode is not retried.
 */
#include "core/downloads/ResourceLoaderManager.h"

#include "core/Helpers.h"
#include "engine/draw/Image.h"
#include "platform/http/HttpClient.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr double StallSeconds = 5;
constexpr int MaxRetry = 3;

}  // namespace

void ResourceLoaderManager::DownLoadTexture(const std::string& url, PictureCallback callback) {
    if (const auto loaded = dicTextureLoader.find(url); loaded != dicTextureLoader.end())
        Helpers::CallbackWithValue(callback, loaded->second);
    else if (!url.empty())
        Attempt(url, std::move(callback), MaxRetry);
}

void ResourceLoaderManager::Attempt(const std::string& url, PictureCallback callback, int retriesLeft) {
    const auto onDone = [this, url, callback, retriesLeft](const HttpResponse& response) {
        if (!response.error.empty()) {
            if (retriesLeft > 0) Attempt(url, callback, retriesLeft - 1);
        } else if (const std::shared_ptr<const Image> picture = Image::Decode(response.body)) {
            // Two downloads of one address can overlap; try_emplace keeps the first picture and
            // gives it to both callers.
            Helpers::CallbackWithValue(callback, dicTextureLoader.try_emplace(url, picture).first->second);
        }
    };
    HttpClient::Instance().Send({.url = url, .stallSeconds = StallSeconds}, Guard(onDone));
}

}  // namespace Tovrenix::Melodrift
