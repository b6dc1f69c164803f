#pragma once

#include "engine/Application.h"

namespace Tovrenix::Melodrift {

/// A plain object of which each application has one, made on first use. Main thread only.
template <class T>
class Singleton : public Owner {
public:
    static T& Instance() { return App().services.Get<T>(); }
};

}  // namespace Tovrenix::Melodrift
