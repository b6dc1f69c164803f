/*
 * Holds a JSON value as a kind plus one field for each sort of content, and writes it out as text.
 * Booleans share the integer field, array elements lie in items, and object members keep their
 * order in a list. Reading never throws for a wrong type or a missing entry: it gives the fallback
 * or one shared null, so lookups can be chained. Set() and Append() instead turn the value into
 * the kind they need.
 */
#include "platform/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace Tovrenix {
namespace {

// One object for all failed lookups. Has() recognises it by its address, so the lookups must
// return this very object and not a copy.
const Json& Missing() {
    static const Json null;
    return null;
}

void DumpString(std::string_view text, std::string& out) {
    // The two texts run in parallel: the character at index 4, a line feed, is written as a
    // backslash and the "n" at index 4.
    constexpr std::string_view Escaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view Escapes = "\"\\bfnrt";
    out += '"';
    for (const char character : Strings::MakeValidUtf8(text)) {
        if (const auto index = Escaped.find(character); index != std::string_view::npos)
            out += {'\\', Escapes[index]};
        else if (static_cast<unsigned char>(character) < ' ')
            out += fmt::format("\\u{:04x}", static_cast<int>(character));
        else
            out += character;
    }
    out += '"';
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : kind(Kind::Bool), integer(value) {}
Json::Json(int value) : kind(Kind::Integer), integer(value) {}
Json::Json(std::int64_t value) : kind(Kind::Integer), integer(value) {}
// Goes through the shortest decimal text, so that 0.1f is kept as 0.1 and not as 0.10000000149.
Json::Json(float value) : Json(Strings::ParseDouble(fmt::format("{}", value)).value_or(value)) {}
// JSON has no infinity or NaN, so these become null.
Json::Json(double value) : kind(std::isfinite(value) ? Kind::Real : Kind::Null), real(value) {}
Json::Json(const char* value) : kind(Kind::String), text(value) {}
Json::Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
Json::Json(std::string_view value) : kind(Kind::String), text(value) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the argument by value makes it safe to assign a part of a value to the value itself, as
// in json = json["a"]: the part is out before the old content goes.
Json& Json::operator=(Json other) noexcept {
    kind = other.kind;
    integer = other.integer;
    real = other.real;
    text = std::move(other.text);
    items = std::move(other.items);
    members = std::move(other.members);
    return *this;
}

// Goes through Set(), so for a repeated key the last value wins, at the first one's position.
Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.kind = Kind::Object;
    for (const Member& member : members) object.Set(member.key, member.value);
    return object;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array.kind = Kind::Array;
    array.items = items;
    return array;
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? integer != 0 : fallback;
}

// A number too big for int gives the fallback and is not cut: 3000000000 does, while 2.9 becomes
// 2.
int Json::AsInt(int fallback) const {
    const std::int64_t wide = AsInt64(fallback);
    return std::in_range<int>(wide) ? static_cast<int>(wide) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    if (kind == Kind::Integer) return integer;
    // The bound is 2 to the power of 63, beyond which the cast would be undefined.
    return kind == Kind::Real && std::abs(real) < 0x1p63 ? static_cast<std::int64_t>(real) : fallback;
}

float Json::AsFloat(float fallback) const {
    const auto narrow = static_cast<float>(AsDouble(fallback));
    // A double too big for float, such as 1e300, turns infinite and so gives the fallback.
    return std::isfinite(narrow) ? narrow : fallback;
}

double Json::AsDouble(double fallback) const {
    if (kind == Kind::Integer) return static_cast<double>(integer);
    return kind == Kind::Real ? real : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    return IsString() ? text : std::string(fallback);
}

// Searches the members one after another. Values that are not objects have none, so they give the
// shared null as well.
const Json& Json::operator[](std::string_view key) const {
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? Missing() : found->value;
}

const Json& Json::operator[](std::size_t index) const {
    return index < items.size() ? items[index] : Missing();
}

// A member whose value is null counts as present.
bool Json::Has(std::string_view key) const {
    return &(*this)[key] != &Missing();
}

std::size_t Json::Size() const {
    // At most one of the lists is filled, so the sum is the count for arrays and objects alike,
    // and 0 for other kinds.
    return items.size() + members.size();
}

Json& Json::Set(std::string_view key, Json value) {
    // Whatever the value held before is dropped if it was not an object.
    if (!IsObject()) *this = Object();
    if (const auto found = std::ranges::find(members, key, &Member::key); found != members.end())
        found->value = std::move(value);
    else
        members.push_back({std::string(key), std::move(value)});
    return *this;
}

void Json::Remove(std::string_view key) {
    std::erase_if(members, [key](const Member& member) { return member.key == key; });
}

Json& Json::Append(Json value) {
    if (!IsArray()) *this = Array();
    items.push_back(std::move(value));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // An integer and a real can be equal, as 1 and 1.0 are. Both comparisons are needed: 1 and 1.5
    // differ only as doubles, while 9007199254740992 and 9007199254740993 differ only as integers.
    if (IsNumber() && other.IsNumber()) return AsInt64() == other.AsInt64() && AsDouble() == other.AsDouble();
    // Reals have been dealt with above, so the real field is not compared. Members are compared in
    // order, so the same members in another order are not equal.
    return kind == other.kind && integer == other.integer && text == other.text && items == other.items &&
           members == other.members;
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

// Appends to the one text passed down through the nested values, so no level builds a text of its
// own.
void Json::DumpTo(std::string& out) const {
    switch (kind) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool: out += integer ? "true" : "false"; break;
        case Kind::Integer: out += std::to_string(integer); break;
        case Kind::Real: out += fmt::format("{}", real); break;
        case Kind::String: DumpString(text, out); break;
        case Kind::Array:
            out += '[';
            for (const Json& item : items) {
                // The address tells the first element from the rest, so that a comma stands only
                // between elements.
                if (&item != items.data()) out += ',';
                item.DumpTo(out);
            }
            out += ']';
            break;
        case Kind::Object:
            out += '{';
            for (const Member& member : members) {
                if (&member != members.data()) out += ',';
                DumpString(member.key, out);
                out += ':';
                member.value.DumpTo(out);
            }
            out += '}';
            break;
    }
}

}  // namespace Tovrenix
