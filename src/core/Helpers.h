#pragma once

#include <functional>
#include <utility>

namespace Tovrenix::Melodrift {

using NoParamCallback = std::function<void()>;

/// Optional callbacks: each does nothing when the callback is empty.
namespace Helpers {

inline void Callback(const NoParamCallback& action) {
    if (action) action();
}

template <class Signature, class... Values>
void CallbackWithValue(const std::function<Signature>& action, Values&&... values) {
    if (action) action(std::forward<Values>(values)...);
}

}  // namespace Helpers
}  // namespace Tovrenix::Melodrift
