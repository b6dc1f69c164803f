/*
 * Makes a uniquely named folder for a test and deletes it with the object.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/base/Files.h"

namespace Tovrenix::Melodrift {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "melodrift-XXXXXX") {
    // `mkdtemp` replaces the six X's in place, so `path` holds the real name afterwards.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TempFolder::~TempFolder() {
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::string file = *this / name;
    if (!Files::WriteAtomically(file, bytes)) throw std::runtime_error("cannot write " + file);
    return file;
}

}  // namespace Tovrenix::Melodrift
