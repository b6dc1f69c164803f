/*
 * Reads and writes named files in the data folder, with optional enciphering and JSON on top. The
 * layers build on each other: LoadJson uses LoadFileWithPassword, which reads through LoadFile and
 * hands the bytes to Decipher. Each access to the disk checks the name first, because
 * GetWritablePath answers a refused name with an empty path.
 */
#include "core/files/FileUtilities.h"

#include "engine/Application.h"
#include "engine/base/Files.h"
#include "platform/DeploymentSettings.h"
#include "platform/Encryption.h"

namespace Tovrenix::Melodrift::FileUtilities {

const std::string& LocalFilePassword() {
    return DeploymentSettings::Instance().Get("ENCRYPTION_KEY");
}

std::string GetWritablePath(std::string_view name) {
    return Files::IsPlainName(name) ? fmt::format("{}/{}", App().dataFolder, name) : std::string();
}

std::optional<std::string> LoadFile(std::string_view name) {
    return Files::IsPlainName(name) ? Files::Read(GetWritablePath(name)) : std::nullopt;
}

bool SaveFile(std::string_view bytes, std::string_view name) {
    // The order matters: the folder has to exist before the file can be written, and a refused
    // name creates nothing.
    return Files::IsPlainName(name) && Files::MakeFolders(App().dataFolder) &&
           Files::WriteAtomically(GetWritablePath(name), bytes);
}

bool IsFileExist(std::string_view name) {
    return Files::IsPlainName(name) && Files::Exists(GetWritablePath(name));
}

void DeleteFile(std::string_view name) {
    if (IsFileExist(name)) Files::Remove(GetWritablePath(name));
}

std::optional<std::string> LoadFileWithPassword(std::string_view name, std::string_view password) {
    auto bytes = LoadFile(name);
    return bytes ? Decipher(std::move(*bytes), password) : std::nullopt;
}

std::optional<std::string> Decipher(std::string bytes, std::string_view password) {
    std::optional<std::string> text = std::move(bytes);
    if (!password.empty()) text = Encryption::Decrypt(*text, password);
    // Empty text counts as a failure with or without a password, so an empty file reads like a
    // missing one.
    if (text && text->empty()) return std::nullopt;
    return text;
}

bool SaveFileWithPassword(std::string_view content, std::string_view name, std::string_view password) {
    if (password.empty()) return SaveFile(content, name);
    return SaveFile(Encryption::Encrypt(content, password), name);
}

std::optional<Json> LoadJson(std::string_view name, std::string_view password) {
    if (!IsFileExist(name)) {
        Log::Info("{} not exist, returning null", GetWritablePath(name));
        return std::nullopt;
    }
    const auto text = LoadFileWithPassword(name, password);
    if (!text) {
        Log::Warning("Can't decrypt file {}", GetWritablePath(name));
        return std::nullopt;
    }
    // Text that is not JSON gives a null value, which callers can tell from the empty optional of
    // an unreadable file.
    return Json::Parse(*text).value_or(Json());
}

std::string EncodeData(std::string_view rawText) {
    return Encryption::Encrypt(rawText, DeploymentSettings::Instance().Get("SECRET_KEY"));
}

std::string DecodeData(std::string_view encodeText) {
    return Encryption::Decrypt(encodeText, DeploymentSettings::Instance().Get("SECRET_KEY"))
        .value_or(std::string(encodeText));
}

}  // namespace Tovrenix::Melodrift::FileUtilities
