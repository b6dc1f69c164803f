#pragma once

namespace Tovrenix::Melodrift {

/// Lets the song loader fetch players' covers from the backend.
void WireCovers();

}  // namespace Tovrenix::Melodrift
