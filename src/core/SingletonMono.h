#pragma once

#include <typeinfo>

#include "engine/Application.h"
#include "engine/scene/Node.h"

namespace Tovrenix::Melodrift {

namespace SingletonObjects {
Node* FindActive(const std::function<bool(Node&)>& matches);
/// Adds the object to the stage for the rest of the run, named "[@Type]".
void Keep(std::unique_ptr<Node> object, const std::type_info& type);
}  // namespace SingletonObjects

/// A scene object of which each application has one, with the frame, pause and quit hooks of a node.
/// Its constructor must not ask for its own `Instance`; `OnCreate` may. Main thread only.
template <class T, class Base = Node>
class SingletonMono : public Base {
public:
    using Base::Base;

    /// The one in the scene, or else a new one that lives for the rest of the run.
    static T& Instance() {
        Handle<T>& singleton = App().services.Get<Handle<T>>();
        if (singleton) return *singleton;
        singleton =
            static_cast<T*>(SingletonObjects::FindActive([](Node& node) { return dynamic_cast<T*>(&node); }));
        if (singleton) return *singleton;

        auto made = std::make_unique<T>();
        T& instance = *made;
        singleton = &instance;
        SingletonObjects::Keep(std::move(made), typeid(T));
        return instance;
    }

    /// Neither searches nor creates.
    static bool IsInstanceValid() { return static_cast<bool>(App().services.Get<Handle<T>>()); }
};

}  // namespace Tovrenix::Melodrift
