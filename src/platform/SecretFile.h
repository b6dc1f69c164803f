#pragma once

#include "platform/Json.h"

/// Sign-in tokens that outlive a run, enciphered in the data folder.
namespace Tovrenix::SecretFile {

/// Null when the file is missing or damaged.
Json Load(std::string_view name);
/// Null removes the file.
void Save(std::string_view name, const Json& secret);

}  // namespace Tovrenix::SecretFile
