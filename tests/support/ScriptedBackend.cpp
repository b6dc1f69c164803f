/*
 * Prepares answers for a login from the list of accounts to the player's data, and lets a test set
 * the result of a backend function or read what the game last sent to it.
 */
#include "support/ScriptedBackend.h"

namespace Tovrenix::Melodrift {

ScriptedBackend::ScriptedBackend() {
    Serve("/graph/test-accounts", R"({"data":[{"id":"1","name":"Ada Allegro"}]})");
    Handle("/graph/test-login", [](const Request& request) {
        // Grants one permission, depending on the request: "publish_actions" if the body mentions
        // it, otherwise "email".
        const bool publish = request.body.find("publish_actions") != std::string::npos;
        // The expiry is so far ahead that the token stays valid throughout a test.
        return Reply{Json::Object({{"user_id", "1"},
                                   {"access_token", "secret-token"},
                                   {"expires_at_ms", std::int64_t{4'000'000'000'000}},
                                   {"permissions", Json::Array({publish ? "publish_actions" : "email"})}})
                         .Dump()};
    });
    Serve("/graph/me", R"({"name":"Ada Allegro","email":"ada@melodrift.example","picture":{}})");
    Serve("/graph/me/friends", R"({"data":[{"id":"2","name":"Ben"}]})");
    Serve("/parse/users", R"({"objectId":"user1","sessionToken":"secret-session"})");
    Function("GetPlayerDataV1", R"("no data")");
    Function("UpdatePlayerData", "null");
}

void ScriptedBackend::Function(const std::string& name, const std::string& result) {
    // The result goes in as it stands, so a string needs its own quotes, as in "no data" above,
    // while null has none.
    Serve("/parse/functions/" + name, "{\"result\":" + result + "}");
}

Json ScriptedBackend::LastParameters(const std::string& name) const {
    const std::vector<Request> calls = Requests("/parse/functions/" + name);
    // A function that was never called and a body that is not JSON both give an empty `Json`.
    return calls.empty() ? Json() : Json::Parse(calls.back().body).value_or(Json());
}

}  // namespace Tovrenix::Melodrift
