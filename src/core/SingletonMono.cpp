/*
 * Finds an active node for a `SingletonMono` or takes in the new one it made, which the stage's
 * root then owns.
 */
#include "core/SingletonMono.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/base/CHandle.h"
#include "engine/scene/Stage.h"

namespace Tovrenix::Melodrift::SingletonObjects {

Node* FindActive(const std::function<bool(Node&)>& matches) {
    return App().stage.Root().FindIf([&](Node& node) { return node.IsActive() && matches(node); });
}

void Keep(std::unique_ptr<Node> object, const std::type_info& type) {
    const CHandle<char, ::free> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    const std::string fullName = demangled ? demangled.get() : type.name();
    // "Tovrenix::Melodrift::AudioEffect" gives "[@AudioEffect]". Without a colon `rfind` returns
    // npos, and npos + 1 wraps to 0, which keeps the whole name.
    object->name = "[@" + fullName.substr(fullName.rfind(':') + 1) + "]";
    App().stage.Root().Adopt(std::move(object));
}

}  // namespace Tovrenix::Melodrift::SingletonObjects
