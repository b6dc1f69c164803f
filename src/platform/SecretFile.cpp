/*
 * Keeps JSON values as encrypted files in the data folder. `Save` dumps, encrypts and writes;
 * `Load` reads, decrypts and parses. Both take the password from the same deployment setting, so a
 * file has to be loaded under the setting it was saved with.
 */
#include "platform/SecretFile.h"

#include "engine/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "platform/DeploymentSettings.h"
#include "platform/Encryption.h"

namespace Tovrenix::SecretFile {
namespace {

std::string PathOf(std::string_view name) {
    return fmt::format("{}/{}", App().dataFolder, name);
}

const std::string& Password() {
    return DeploymentSettings::Instance().Get("ENCRYPTION_KEY");
}

}  // namespace

Json Load(std::string_view name) {
    const auto stored = Files::Read(PathOf(name));
    const auto text = stored ? Encryption::Decrypt(*stored, Password()) : std::nullopt;
    return Json::Parse(text.value_or("")).value_or(Json());
}

void Save(std::string_view name, const Json& secret) {
    // A null would read back the same as no file, so none is kept for it.
    if (secret.IsNull())
        Files::Remove(PathOf(name));
    else if (!Files::WriteAtomically(PathOf(name), Encryption::Encrypt(secret.Dump(), Password())))
        Log::Warning("The sign-in will last for this run only");
}

}  // namespace Tovrenix::SecretFile
