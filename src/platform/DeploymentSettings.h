#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tovrenix {

/// Addresses, keys and passwords that differ between deployments: a flat JSON object of texts. The
/// defaults are the built-in resource "settings"; `--settings FILE` overrides them. Values may be
/// secret, so never log one.
class DeploymentSettings {
public:
    DeploymentSettings();
    static DeploymentSettings& Instance();

    /// Lays a JSON text over the present values. On a fault nothing changes, and the answer says what
    /// is wrong.
    [[nodiscard]] std::optional<std::string> Override(std::string_view json);

    /// Empty when unset. The key must stand in the defaults.
    const std::string& Get(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace Tovrenix
