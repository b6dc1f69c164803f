#pragma once

#include <list>
#include <map>
#include <type_traits>

#include "platform/Json.h"

namespace Tovrenix {

/// Maps a record to and from a JSON object. The record lists each field once:
///
///     void PlayerSong::MapFields(JsonFields& map) { map("id", id)("score", score); }
///
/// and then `ToJson(song)` and `FromJson<PlayerSong>(json)` work. A field may be a bool, int, int64,
/// float, double, string, enum, `Json` or another record, or a vector, list, optional or string map of these.
/// An absent or null key leaves the field as it is, and unknown keys are ignored.
class JsonFields {
public:
    explicit JsonFields(const Json* source = nullptr) : source(source) {}

    template <class T>
    JsonFields& operator()(std::string_view key, T& field) {
        if (!source)
            written.Set(key, Write(field));
        else if (!Read((*source)[key], field))
            intact = false;
        return *this;
    }
    bool IsReading() const { return source != nullptr; }

    template <class T>
    static Json Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (std::is_convertible_v<T, Json>) {
            return value;
        } else {
            JsonFields writer;
            const_cast<T&>(value).MapFields(writer);  // A writer only reads the fields.
            return std::move(writer.written);
        }
    }
    template <class T>
    static Json Write(const std::optional<T>& value) {
        return value ? Write(*value) : Json();
    }
    template <class T>
    static Json Write(const std::vector<T>& values) {
        Json array = Json::Array();
        for (const T& value : values) array.Append(Write(value));
        return array;
    }
    template <class T>
    static Json Write(const std::list<T>& values) {
        return Write(std::vector<T>(values.begin(), values.end()));
    }
    template <class T, class Order>
    static Json Write(const std::map<std::string, T, Order>& values) {
        Json object = Json::Object();
        for (const auto& [key, value] : values) object.Set(key, Write(value));
        return object;
    }

    /// False when anything has the wrong kind; all else is read even then.
    template <class T>
    static bool Read(const Json& json, T& value) {
        return json.IsNull() || ReadPresent(json, value);
    }

private:
    static bool ReadPresent(const Json& json, bool& value);
    static bool ReadPresent(const Json& json, int& value);
    static bool ReadPresent(const Json& json, std::int64_t& value);
    static bool ReadPresent(const Json& json, float& value);
    static bool ReadPresent(const Json& json, double& value);
    static bool ReadPresent(const Json& json, std::string& value);
    static bool ReadPresent(const Json& json, Json& value);

    template <class T>
    static bool ReadPresent(const Json& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(json.AsInt(static_cast<int>(value)));
            return json.IsNumber();
        } else {
            JsonFields reader(&json);
            if (json.IsObject()) value.MapFields(reader);
            return json.IsObject() && reader.intact;
        }
    }
    template <class T>
    static bool ReadPresent(const Json& json, std::optional<T>& value) {
        return ReadPresent(json, value.emplace());
    }
    template <class T>
    static bool ReadPresent(const Json& json, std::vector<T>& values) {
        if (!json.IsArray()) return false;
        values.clear();
        bool intact = true;
        for (const Json& item : json.Items()) intact &= Read(item, values.emplace_back());
        return intact;
    }
    template <class T>
    static bool ReadPresent(const Json& json, std::list<T>& values) {
        std::vector<T> items;
        const bool intact = ReadPresent(json, items);
        values.assign(items.begin(), items.end());
        return intact;
    }
    template <class T, class Order>
    static bool ReadPresent(const Json& json, std::map<std::string, T, Order>& values) {
        if (!json.IsObject()) return false;
        values.clear();
        bool intact = true;
        for (const auto& [key, value] : json.Members()) intact &= Read(value, values[key]);
        return intact;
    }

    const Json* source;
    Json written = Json::Object();
    bool intact = true;
};

template <class T>
Json ToJson(const T& value) {
    return JsonFields::Write(value);
}

/// Lays the JSON over `defaults`. Nothing when it is null or any value has the wrong kind;
/// `JsonFields::Read` is the lenient form.
template <class T>
std::optional<T> FromJson(const Json& json, T defaults = {}) {
    if (json.IsNull() || !JsonFields::Read(json, defaults)) return std::nullopt;
    return defaults;
}

template <class T>
std::optional<T> FromJsonText(std::string_view text, T defaults = {}) {
    return FromJson(Json::Parse(text).value_or(Json()), std::move(defaults));
}

}  // namespace Tovrenix
