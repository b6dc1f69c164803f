/*
 * Small helpers around the cloud functions, the download cache, the clock and the display of
 * times. The calls that finish later copy their callbacks and report through
 * `Helpers::CallbackWithValue`, so an empty callback is allowed.
 */
#include "core/Utils.h"

#include "core/Helpers.h"
#include "core/downloads/AssetDownloader.h"
#include "engine/base/Log.h"
#include "engine/draw/Image.h"
#include "platform/backend/ParseClient.h"

namespace Tovrenix::Melodrift {

void Utils::CallParseFunction(std::string_view funcName, const Json& parameters,
                              std::function<void(const Json&)> callback) {
    ParseClient::Instance().CallFunction(funcName, parameters, [callback](const ParseReply& reply) {
        Helpers::CallbackWithValue(callback, reply.value);
    });
}

void Utils::CallParseFunctionChecked(std::string_view funcName, const Json& parameters,
                                     std::function<void(bool)> callback) {
    ParseClient::Instance().CallFunction(funcName, parameters, [callback](const ParseReply& reply) {
        // Only the state of the reply counts here; its value is dropped.
        Helpers::CallbackWithValue(callback, !reply.IsFaulted());
    });
}

void Utils::DownloadSprite(const std::string& url, PictureCallback onFinished) {
    // The lambda outlives this call, so it holds copies of the address and the callback. Bytes
    // that are no picture are dropped from the cache, or a later request could be served the same
    // ones.
    const auto decode = [url, onFinished](const std::string& bytes) {
        if (const std::shared_ptr<const Image> picture = Image::Decode(bytes))
            Helpers::CallbackWithValue(onFinished, picture);
        else
            AssetDownloader::Instance().DropCachedAsset(url);
    };
    AssetDownloader::Instance().DownloadAndCacheAsset(url, 0, {.finished = decode});
}

int Utils::SecondsSinceEpoch() {
    return static_cast<int>(App().clock.UtcNow().Seconds());
}

std::string Utils::Format2Digit(int n) {
    return fmt::format("{}{}", n <= 9 ? "0" : "", n);
}

std::string Utils::FormatHHMMSS(int seconds) {
    // Each part is cut off from the whole count: 3725 gives 3725 / 3600 = 1, 125 / 60 = 2 and 3725
    // % 60 = 5, so "01:02:05".
    return fmt::format("{}:{}:{}", Format2Digit(seconds / 3600), Format2Digit(seconds % 3600 / 60),
                       Format2Digit(seconds % 60));
}

}  // namespace Tovrenix::Melodrift
