#pragma once

#include "engine/base/Log.h"
#include "platform/JsonFields.h"

/// Files in the writable folder, by name. Names can come from outside, so one that is empty or would leave
/// the folder makes the operation fail. Saves are atomic. An empty password means no enciphering.
namespace Tovrenix::Melodrift::FileUtilities {

/// The password of the profile and of the saved game data.
const std::string& LocalFilePassword();

/// Empty for a name that is refused.
std::string GetWritablePath(std::string_view name);

std::optional<std::string> LoadFile(std::string_view name);
bool SaveFile(std::string_view bytes, std::string_view name);
bool IsFileExist(std::string_view name);
void DeleteFile(std::string_view name);

/// Nothing when the file is missing, empty or cannot be deciphered.
std::optional<std::string> LoadFileWithPassword(std::string_view name, std::string_view password);
/// The text of a file's bytes; nothing when they do not decipher or the text is empty.
std::optional<std::string> Decipher(std::string bytes, std::string_view password);
bool SaveFileWithPassword(std::string_view content, std::string_view name, std::string_view password);

/// Nothing, with the reason logged, when the file cannot be read; a null value when it holds no JSON.
std::optional<Json> LoadJson(std::string_view name, std::string_view password);

template <class T>
bool SerializeObjectToFile(const T& object, std::string_view name, std::string_view password) {
    return SaveFileWithPassword(ToJson(object).Dump(), name, password);
}

template <class T>
std::optional<T> DeserializeObjectFromFile(std::string_view name, std::string_view password,
                                           T defaults = {}) {
    const auto json = LoadJson(name, password);
    if (!json) return std::nullopt;
    auto object = FromJson(*json, std::move(defaults));
    if (!object) Log::Info("Failed to de-serialize object for file {}", GetWritablePath(name));
    return object;
}

std::string EncodeData(std::string_view rawText);
/// A text that cannot be deciphered comes back unchanged.
std::string DecodeData(std::string_view encodeText);

}  // namespace Tovrenix::Melodrift::FileUtilities
