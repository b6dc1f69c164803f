/*
 * Turns JSON text into a `Json` tree. The nlohmann parser calls the builder once for each token,
 * and the builder keeps a stack of containers that are still being filled. A finished value goes
 * into the innermost of them, or becomes the root when the stack is empty. A callback that returns
 * false ends the parse, and `Parse` then gives nothing.
 */
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Json.h"

namespace Tovrenix {
namespace {

/// Builds a `Json` from the parser's events.
class JsonBuilder : public nlohmann::json::json_sax_t {
public:
    Json root;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // Integers without a minus sign arrive here. Up to 9223372036854775807 they stay exact; a
        // larger one becomes a double and may lose digits.
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The name waits beside its container until `Add` receives the value. A nested container
        // gets its own entry, so its keys cannot overwrite this one.
        open.back().key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

private:
    /// Copying, writing and destroying a value recurse, so outside text may not nest without end.
    static constexpr std::size_t MaxDepth = 128;

    bool Open(Json container) {
        open.push_back({{}, std::move(container)});
        // Counted after the push, so the 128th level is still accepted and the 129th ends the
        // parse.
        return open.size() <= MaxDepth;
    }
    bool Close() {
        // The container must leave the stack before `Add`, which would otherwise put it into
        // itself and not into its parent.
        Json finished = std::move(open.back().value);
        open.pop_back();
        return Add(std::move(finished));
    }
    bool Add(Json value) {
        if (open.empty())
            root = std::move(value);
        else if (auto& [pendingKey, container] = open.back(); container.IsArray())
            container.Append(std::move(value));
        else
            container.Set(pendingKey, std::move(value));
        return true;
    }

    /// The containers being filled, each with the key of its next member.
    std::vector<Json::Member> open;
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    JsonBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.root);
}

}  // namespace Tovrenix
