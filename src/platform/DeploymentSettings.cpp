/*
 * Keeps the deployment's settings as a map of texts, loaded from the built-in defaults and then
 * overridden by key. The defaults also decide which keys exist: Override() refuses others and
 * Get() throws for them.
 */
#include "platform/DeploymentSettings.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/Application.h"
#include "platform/Json.h"

namespace Tovrenix {

DeploymentSettings::DeploymentSettings() {
    const auto defaults = Json::Parse(App().LoadResource("settings").value_or(""));
    if (!defaults)
        throw std::runtime_error("the built-in resources are missing from " + App().resourceFolder);
    for (const auto& [key, value] : defaults->Members()) values[key] = value.AsString();
}

DeploymentSettings& DeploymentSettings::Instance() {
    return App().services.Get<DeploymentSettings>();
}

std::optional<std::string> DeploymentSettings::Override(std::string_view json) {
    // Text that does not parse becomes a null value, so it gets the same answer as JSON of another
    // kind.
    const Json overrides = Json::Parse(json).value_or(Json());
    if (!overrides.IsObject()) return "it is not a JSON object";
    // All members are checked before the first is stored; one bad entry thus leaves every value as
    // it was.
    for (const auto& [key, value] : overrides.Members()) {
        if (!values.contains(key)) return fmt::format("there is no setting \"{}\"", key);
        if (!value.IsString()) return fmt::format("the setting \"{}\" must be a text", key);
    }
    for (const auto& [key, value] : overrides.Members()) values[key] = value.AsString();
    return std::nullopt;
}

const std::string& DeploymentSettings::Get(std::string_view key) const {
    const auto found = values.find(key);
    // A key without a default is a mistake in the calling code, hence a logic_error.
    if (found == values.end()) throw std::logic_error(fmt::format("no default for the setting {}", key));
    return found->second;
}

}  // namespace Tovrenix
