#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Tovrenix::Melodrift {

/// Active, not faded out, and at least partly on the canvas.
bool IsVisible(const Node& node);

/// What a player would see as broken on the present screen, in any language, one line each.
std::vector<std::string> AuditScreen();

}  // namespace Tovrenix::Melodrift
