#pragma once

namespace Tovrenix::Melodrift {

/// Tells the scene loader which class stands behind each `Scenes` value.
void RegisterScenes();

}  // namespace Tovrenix::Melodrift
