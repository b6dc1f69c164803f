/*
 * Derives the tests' folders from a source path set at compile time and the program's own folder.
 */
#include "support/Paths.h"

#include "engine/base/Files.h"

namespace Tovrenix::Melodrift::Paths {

std::string Source() {
    return MELODRIFT_SOURCE_DIR;
}
std::string Build() {
    return Files::ProgramFolder();
}
std::string Screens() {
    return Source() + "/build/screens";
}

}  // namespace Tovrenix::Melodrift::Paths
