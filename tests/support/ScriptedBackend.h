#pragma once

#include "platform/Json.h"
#include "support/LoopbackServer.h"

namespace Tovrenix::Melodrift {

/// A backend and a Graph host that say what a test tells them to. At first "Ada Allegro" (id "1") can log in
/// as a new player and has one friend (id "2"); every other function fails.
class ScriptedBackend : public LoopbackServer {
public:
    ScriptedBackend();

    /// `result` is JSON text.
    void Function(const std::string& name, const std::string& result);
    int Calls(const std::string& name) const { return Hits("/parse/functions/" + name); }
    Json LastParameters(const std::string& name) const;

    /// What points a game at it.
    const std::map<std::string, std::string> settings{{"PARSE_SERVER_URL", Url("/parse/")},
                                                      {"graphURL", Url("/graph")}};
};

}  // namespace Tovrenix::Melodrift
