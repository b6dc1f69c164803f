#include "platform/DeploymentSettings.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/Application.h"

namespace Tovrenix {

DeploymentSettings::DeploymentSettings() {
    const auto defaults = App().LoadResource("settings");
    if (!defaults)
        throw std::runtime_error("the built-in resources are missing from " + App().resourceFolder);
    nlohmann::json::parse(*defaults).get_to(values);
}

DeploymentSettings& DeploymentSettings::Instance() {
    return App().services.Get<DeploymentSettings>();
}

std::optional<std::string> DeploymentSettings::Override(std::string_view json) {
    const auto overrides = nlohmann::json::parse(json, nullptr, false);
    if (!overrides.is_object()) return "it is not a JSON object";
    for (const auto& [key, value] : overrides.items()) {
        if (!values.contains(key)) return fmt::format("there is no setting \"{}\"", key);
        if (!value.is_string()) return fmt::format("the setting \"{}\" must be a text", key);
    }
    for (const auto& [key, value] : overrides.items()) values[key] = value.get<std::string>();
    return std::nullopt;
}

const std::string& DeploymentSettings::Get(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) throw std::logic_error(fmt::format("no default for the setting {}", key));
    return found->second;
}

}  // namespace Tovrenix
