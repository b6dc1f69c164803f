#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <utility>

namespace Tovrenix {

/// A file seen as read-only memory. The system reads it ahead in the background.
class MappedFile {
public:
    /// Has no bytes when the file cannot be read.
    explicit MappedFile(const std::string& path);
    MappedFile(MappedFile&& other) noexcept : bytes(std::exchange(other.bytes, {})) {}
    MappedFile& operator=(MappedFile&& other) noexcept {
        std::swap(bytes, other.bytes);
        return *this;
    }
    ~MappedFile();

    /// Stays at its address when this object is moved.
    std::span<const std::byte> Bytes() const { return bytes; }

private:
    std::span<std::byte> bytes;
};

}  // namespace Tovrenix
