#pragma once

#include <fmt/core.h>

#include "devtools/console/ConsoleWindow.h"

namespace Tovrenix::Melodrift {

/// A value that the console's Watch page shows for as long as it lives: `WatchInt combo{"Combo"};`.
template <class T>
class WatchVar : public Owner {
public:
    explicit WatchVar(const std::string& name) {
        ConsoleWindow::Instance().RegisterWatchVar(name, *this, [this] { return fmt::format("{}", Value); });
    }

    T Value{};
};

using WatchBool = WatchVar<bool>;
using WatchInt = WatchVar<int>;
using WatchFloat = WatchVar<float>;

}  // namespace Tovrenix::Melodrift
