/*
 * Reads one plain value into a field. Each overload passes the field's present value as the
 * fall-back, so a value of the wrong kind leaves the field as it was, and the result reports the
 * mismatch.
 */
#include "platform/JsonFields.h"

namespace Tovrenix {

bool JsonFields::ReadPresent(const Json& json, bool& value) {
    value = json.AsBool(value);
    return json.IsBool();
}

bool JsonFields::ReadPresent(const Json& json, int& value) {
    // Only the kind decides the result, so 2.9 is stored as 2 and still counts as intact.
    value = json.AsInt(value);
    return json.IsNumber();
}

bool JsonFields::ReadPresent(const Json& json, std::int64_t& value) {
    value = json.AsInt64(value);
    return json.IsNumber();
}

bool JsonFields::ReadPresent(const Json& json, float& value) {
    value = json.AsFloat(value);
    return json.IsNumber();
}

bool JsonFields::ReadPresent(const Json& json, double& value) {
    value = json.AsDouble(value);
    return json.IsNumber();
}

bool JsonFields::ReadPresent(const Json& json, std::string& value) {
    value = json.AsString(value);
    return json.IsString();
}

bool JsonFields::ReadPresent(const Json& json, Json& value) {
    value = json;
    return true;
}

}  // namespace Tovrenix
