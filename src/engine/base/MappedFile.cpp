/*
 * Maps a whole file for reading when constructed and unmaps it when destroyed.
 */
#include "engine/base/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include "engine/base/FileDescriptor.h"

namespace Tovrenix {

MappedFile::MappedFile(const std::string& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file || ::fstat(file.Get(), &status) != 0) return;
    const auto size = static_cast<std::size_t>(status.st_size);
    // The mapping outlasts the descriptor, which closes on return. A length of zero is refused by
    // `mmap`, so an empty file also ends with no bytes.
    void* const start = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.Get(), 0);
    if (start == MAP_FAILED) return;
    ::madvise(start, size, MADV_WILLNEED);
    bytes = {static_cast<std::byte*>(start), size};
}

MappedFile::~MappedFile() {
    if (!bytes.empty()) ::munmap(bytes.data(), bytes.size());
}

}  // namespace Tovrenix
