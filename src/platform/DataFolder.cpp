/*
 * Finds the game's data folder and locks it through a file inside, held open as long as the object
 * lives.
 */
#include "platform/DataFolder.h"

#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>

#include "engine/base/Files.h"

namespace Tovrenix {

std::string DataFolder::DefaultPath() {
    // The XDG rules say to ignore a relative path, so only one that starts with a slash counts.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/melodrift";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/melodrift";
}

DataFolder::DataFolder(std::string folder) : path(std::move(folder)) {
    if (Files::MakeFolders(path) && ::access(path.c_str(), W_OK) == 0)
        lock = FileDescriptor(::open((path + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!lock) throw std::runtime_error("cannot write to the data folder " + path);
    // Without LOCK_NB a second game would wait here instead of failing.
    if (::flock(lock.Get(), LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error("another game is using the data folder " + path);
}

}  // namespace Tovrenix
