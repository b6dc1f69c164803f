/*
 * Reads and replaces whole files through POSIX calls and answers folder questions through
 * `std::filesystem`, reporting failure by return value. A write goes through `WriteAtomically`,
 * which lets `Replace` do the steps and then logs and tidies up if one fails. The fault hooks are
 * held per thread and are consulted by `Read` and before each step of `Replace`.
 */
#include "engine/base/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>

#include "engine/base/FileDescriptor.h"
#include "engine/base/Log.h"

namespace Tovrenix::Files {
namespace {

namespace fs = std::filesystem;

thread_local WriteFault writeFault;
thread_local ReadFault readFault;

// `write` may take fewer bytes than offered or be interrupted by a signal, so it repeats until
// nothing is left.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// A rename is recorded in the folder, so the folder needs its own sync to make it last. A bare
// file name has an empty parent, which means the current folder.
bool SyncFolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    const FileDescriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC));
    return directory && ::fsync(directory.Get()) == 0;
}

bool Replace(const std::string& path, const std::string& temporary, std::string_view bytes) {
    const auto allowed = [&](WriteStep step) {
        if (!writeFault || !writeFault(step, path)) return true;
        // Gives the log line in `WriteAtomically` a reason to print.
        errno = EIO;
        return false;
    };
    if (!allowed(WriteStep::Create)) return false;
    // Truncating clears what an interrupted earlier write may have left under this name.
    const FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    // The order matters: the bytes must be on disk before the rename, or a crash could leave the
    // final name on an incomplete file. If only the last step fails, the new contents are already
    // in place although the result is false.
    return file && allowed(WriteStep::Write) && WriteAll(file.Get(), bytes) &&              //
           allowed(WriteStep::Sync) && ::fsync(file.Get()) == 0 &&                          //
           allowed(WriteStep::Rename) && ::rename(temporary.c_str(), path.c_str()) == 0 &&  //
           allowed(WriteStep::SyncFolder) && SyncFolderOf(path);
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) return std::nullopt;
    if (readFault && readFault(path)) {
        errno = EIO;
        return std::nullopt;
    }
    std::string bytes;
    std::error_code notPlain;
    // The size only saves reallocations; the loop reads to the end whatever it says.
    if (const auto size = fs::file_size(path, notPlain); !notPlain) bytes.reserve(size);
    char block[1 << 14];
    for (;;) {
        const ssize_t count = ::read(file.Get(), block, sizeof block);
        if (count == 0) return bytes;
        if (count > 0) bytes.append(block, count);
        if (count < 0 && errno != EINTR) return std::nullopt;
    }
}

bool WriteAtomically(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    if (Replace(path, temporary, bytes)) return true;
    // Logged before the removal, which may overwrite `errno`.
    Log::Error("Could not write {}: {}", path, std::strerror(errno));
    Remove(temporary);
    return false;
}

bool Exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool Remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool MakeFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Asks for the outcome instead of the error, so a folder that already exists counts as
    // success.
    return fs::is_directory(path, error);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Tries x.damaged, then x.damaged2, x.damaged3 and so on, so earlier damaged copies are kept.
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    if (::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
}

bool IsPlainName(std::string_view name) {
    // The length 3 is given because the set includes a null character, at which a plain literal
    // would end.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string ProgramFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

void SetWriteFault(WriteFault fault) {
    writeFault = std::move(fault);
}

void SetReadFault(ReadFault fault) {
    readFault = std::move(fault);
}

}  // namespace Tovrenix::Files
