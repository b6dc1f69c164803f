#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrenix {

/// A JSON value. Keys keep their order and 64-bit integers every digit. Nothing throws: what is missing
/// reads as null, and a getter of the wrong kind gives its fall-back, so `reply["user"]["name"].AsString()`
/// is safe on any input. `JsonFields.h` maps whole records.
class Json {
public:
    struct Member;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    /// Written with the fewest digits that give the same float again.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// `Json::Object({{"id", 7}, {"tags", Json::Array({"a", "b"})}})`
    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(std::initializer_list<Json> items = {});

    static std::optional<Json> Parse(std::string_view text);
    /// Compact, and always valid UTF-8.
    std::string Dump() const;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool AsBool(bool fallback = false) const;
    /// A fraction is cut off; a number that does not fit gives the fall-back.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    bool Has(std::string_view key) const;
    /// Empty unless this is an array.
    const std::vector<Json>& Items() const { return items; }
    /// Empty unless this is an object.
    const std::vector<Member>& Members() const { return members; }
    /// The number of items or members.
    std::size_t Size() const;

    /// Makes this an object if it is none. A key that exists keeps its place.
    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    /// Makes this an array if it is none.
    Json& Append(Json value);

    bool operator==(const Json& other) const;

private:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    void DumpTo(std::string& out) const;

    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace Tovrenix
