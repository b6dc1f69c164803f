#pragma once

namespace Tovrenix::Melodrift {

/// Makes every button answer with the next chord of the tune.
void WireAudio();

}  // namespace Tovrenix::Melodrift
