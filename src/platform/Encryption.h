#pragma once

#include <optional>
#include <string>
#include <string_view>

/// AES-128-CBC with PKCS#7 padding, as Base64 text; see docs/formats/enciphered-files.md.
namespace Tovrenix::Encryption {

std::string Encrypt(std::string_view bytes, std::string_view password);
/// Logs why when it gives nothing.
std::optional<std::string> Decrypt(std::string_view encryptedText, std::string_view password);

std::string ToBase64(std::string_view bytes);
/// Blanks and line breaks are skipped.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Tovrenix::Encryption
