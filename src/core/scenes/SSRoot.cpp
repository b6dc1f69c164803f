/*
 * Frees the scene's name for another load, then destroys the root.
 */
#include "core/scenes/SSRoot.h"

#include "core/scenes/SSApplication.h"

namespace Tovrenix::Melodrift {

void SSRootAutoDestroy::OnReported() {
    SSApplication::Instance().OnUnloaded(*this);
    Destroy();
}

}  // namespace Tovrenix::Melodrift
