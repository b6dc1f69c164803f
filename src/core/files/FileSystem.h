#pragma once

#include "core/files/FileUtilities.h"
#include "engine/Application.h"

/// Binary objects in the writable folder and among the built-in resources. The type chooses its format with
/// `std::string Serialize() const` and `static std::optional<T> Deserialize(std::string_view bytes)`.
namespace Tovrenix::Melodrift::FileSystem {

template <class T>
bool Save(const T& data, std::string_view fileName) {
    if (FileUtilities::SaveFile(data.Serialize(), fileName)) return true;
    Log::Warning("Could not save {}", fileName);
    return false;
}

template <class T>
std::optional<T> Load(std::string_view fileName) {
    const auto bytes = FileUtilities::LoadFile(fileName);
    if (!bytes) return std::nullopt;
    std::optional<T> data = T::Deserialize(*bytes);
    if (!data) Log::Info("Could not read {}", fileName);
    return data;
}

template <class T>
std::optional<T> LoadResource(std::string_view resourceName) {
    const auto bytes = App().LoadResource(resourceName);
    if (!bytes) {
        Log::Info("Cannot find resource: {}", resourceName);
        return std::nullopt;
    }
    std::optional<T> data = T::Deserialize(*bytes);
    if (!data) Log::Info("Could not de-serialize level data with exception: {} is damaged", resourceName);
    return data;
}

}  // namespace Tovrenix::Melodrift::FileSystem
