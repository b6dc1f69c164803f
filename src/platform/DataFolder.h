#pragma once

#include <string>

#include "engine/base/FileDescriptor.h"

namespace Tovrenix {

/// The writable folder, held against a second game for as long as this object lives.
class DataFolder {
public:
    /// "melodrift" in the XDG data folder.
    static std::string DefaultPath();

    /// Makes the folder when it is missing. Throws `std::runtime_error` when it cannot be written to
    /// or is in use.
    explicit DataFolder(std::string path);

    const std::string& Path() const { return path; }

private:
    std::string path;
    FileDescriptor lock;
};

}  // namespace Tovrenix
