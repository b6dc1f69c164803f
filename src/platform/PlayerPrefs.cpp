/*
 * Keeps settings in memory and mirrors them to a JSON file. The constructor loads the file once;
 * after that the getters and setters touch only the map. Setters and deletions raise `changed`,
 * and `Save` does nothing unless it is raised, so calling it often is cheap.
 */
#include "platform/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace Tovrenix {

PlayerPrefs::PlayerPrefs() : path(App().dataFolder + "/prefs.json") {
    // Connected before the early returns, so that a store that starts without a usable file is
    // saved too.
    App().onSuspended.Connect(*this, [this] { Save(); });
    if (!Files::Exists(path)) return;

    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object and so takes the damaged path below.
    const auto stored = nlohmann::json::parse(Files::Read(path).value_or(""), nullptr, false);
    if (!stored.is_object()) {
        Log::Warning("The settings store is damaged; it is kept as {}", Files::SetAside(path).value_or(path));
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // Booleans, nulls and nested values match none of the three tests and are not loaded.
        if (value.is_number_integer()) values[key] = value.get<int>();
        if (value.is_number_float()) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
}

PlayerPrefs& PlayerPrefs::Instance() {
    return App().services.Get<PlayerPrefs>();
}

template <class T>
const T* PlayerPrefs::Find(std::string_view key) const {
    const auto found = values.find(key);
    // `get_if` gives null for another kind, so a stored int 1 is not found as a float.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void PlayerPrefs::Set(std::string_view key, Value value) {
    const auto [entry, added] = values.try_emplace(std::string(key), value);
    // A new entry already equals `value`, so `added` is needed to notice it. Setting 5 over 5
    // leaves the flag alone, while a float 1 over an int 1 raises it, since variants of different
    // kinds differ.
    changed = changed || added || entry->second != value;
    entry->second = std::move(value);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void PlayerPrefs::DeleteAll() {
    values.clear();
    changed = true;
}

bool PlayerPrefs::Save() {
    if (!changed) return true;
    auto object = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    // The flag stays raised when the write fails. The `replace` handler substitutes invalid UTF-8,
    // on which `dump` would otherwise throw.
    changed =
        !Files::WriteAtomically(path, object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    return !changed;
}

}  // namespace Tovrenix
