/*
 * Stores and loads records or plain text under fixed file names, using the same local password in
 * both directions. Records go through their `MapFields`, and loading gives nothing when no copy
 * can be read.
 */
#pragma once

#include "core/files/FileUtilities.h"

/// The enciphered copies of the game's data in the writable folder.
namespace Tovrenix::Melodrift::SavedCopies {

// These names are how a later run finds its copies; changing one leaves the existing copy behind
// unread.
inline constexpr std::string_view GAME_CONFIG_FILE = "34658328956";
inline constexpr std::string_view STORE_DATA_FILE = "9867934593324";
inline constexpr std::string_view GAME_VERSION_DATA_FILE = "54320958_20170630";
inline constexpr std::string_view GAME_STATE_DATA_FILE = "42364237648965435";
inline constexpr std::string_view ACHIEVEMENT_DATA_FILE = "395867345";
inline constexpr std::string_view ACHIEVEMENT_PROPERTY_DATA_FILE = "1334465436";

// `defaults` is the record handed to the reader, which lets the configuration start from its
// built-in values instead of `T{}`.
template <class T>
std::optional<T> Load(std::string_view file, T defaults = {}) {
    return FileUtilities::DeserializeObjectFromFile(file, FileUtilities::LocalFilePassword(),
                                                    std::move(defaults));
}

template <class T>
void Save(const T& record, std::string_view file) {
    FileUtilities::SerializeObjectToFile(record, file, FileUtilities::LocalFilePassword());
}

/// Empty when there is no readable copy.
inline std::string LoadText(std::string_view file) {
    // An empty copy and a missing one look the same to the caller.
    return FileUtilities::LoadFileWithPassword(file, FileUtilities::LocalFilePassword()).value_or("");
}

inline void SaveText(std::string_view text, std::string_view file) {
    FileUtilities::SaveFileWithPassword(text, file, FileUtilities::LocalFilePassword());
}

}  // namespace Tovrenix::Melodrift::SavedCopies
