#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Tovrenix {
class Image;
class Json;
}  // namespace Tovrenix

namespace Tovrenix::Melodrift {

using PictureCallback = std::function<void(std::shared_ptr<const Image>)>;

namespace Utils {

/// Runs a cloud function. The callback comes once, on the main thread in a later frame, with the result, or
/// with null when the call failed. Wrap it in `Guard` when its owner may end first.
void CallParseFunction(std::string_view funcName, const Json& parameters,
                       std::function<void(const Json& result)> callback = {});
/// For a function without a result, where null would not tell a failure from a success.
void CallParseFunctionChecked(std::string_view funcName, const Json& parameters,
                              std::function<void(bool succeeded)> callback);

/// A picture through the download cache, where it is never refreshed. A failure never calls back.
void DownloadSprite(const std::string& url, PictureCallback onFinished);

/// Whole seconds since 1970, UTC.
int SecondsSinceEpoch();
/// Puts "0" before any number below 10, negative ones too.
std::string Format2Digit(int n);
/// The hours do not wrap: "25:01:01".
std::string FormatHHMMSS(int seconds);

}  // namespace Utils

}  // namespace Tovrenix::Melodrift
