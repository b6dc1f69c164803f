#pragma once

#include <memory>

namespace Tovrenix {

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        Release(object);
    }
};

/// Owns an object of a C library: `CHandle<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto Release>
using CHandle = std::unique_ptr<T, Releaser<Release>>;

}  // namespace Tovrenix
