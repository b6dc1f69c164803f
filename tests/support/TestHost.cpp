/*
 * Draws frames for tests by capturing them from a single static window, which every host in the
 * process shares.
 */
#include "support/TestHost.h"

#include "engine/desktop/Window.h"

namespace Tovrenix::Melodrift {

Window& TestHost::OffscreenWindow() {
    static Window window({"Melodrift", {540, 960}, true});
    return window;
}

std::shared_ptr<Image> TestHost::Rasterize(const DrawList& frame) {
    return OffscreenWindow().Capture(frame);
}

}  // namespace Tovrenix::Melodrift
