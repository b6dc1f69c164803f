#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Owner.h"

namespace Tovrenix {

/// The device's settings store: `prefs.json` in the data folder, one flat JSON object. Changes reach
/// the file at `Save`, at a pause and at quitting.
class PlayerPrefs : public Owner {
public:
    /// A damaged file is set aside, and the store starts empty.
    PlayerPrefs();
    static PlayerPrefs& Instance();

    /// A key that is absent, or holds another kind of value, gives the fall-back.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file when something has changed. After a failure the next save tries again.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::string path;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

}  // namespace Tovrenix
