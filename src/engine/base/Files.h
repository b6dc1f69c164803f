#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file access. Contents are bytes in a `std::string`; nothing here throws.
namespace Tovrenix::Files {

std::optional<std::string> Read(const std::string& path);

/// Replaces a file so that it is always wholly old or wholly new: temporary file, sync, rename, sync
/// the folder. Logs and returns false when a step fails.
[[nodiscard]] bool WriteAtomically(const std::string& path, std::string_view bytes);

bool Exists(const std::string& path);
bool Remove(const std::string& path);
bool MakeFolders(const std::string& path);
/// The names of the plain files in a folder, sorted.
std::vector<std::string> List(const std::string& folder);
/// Renames a damaged file to a free name beside it, and returns that path.
std::optional<std::string> SetAside(const std::string& path);

/// Whether a name from outside can be joined to a folder without leaving it.
bool IsPlainName(std::string_view name);

/// The folder that holds the running program.
std::string ProgramFolder();

enum class WriteStep { Create, Write, Sync, Rename, SyncFolder };
using WriteFault = std::function<bool(WriteStep step, const std::string& path)>;
/// For tests: this thread's writes fail at each step for which `fault` answers true.
void SetWriteFault(WriteFault fault);
using ReadFault = std::function<bool(const std::string& path)>;
/// For tests: this thread's reads of a file that opens fail with EIO while `fault` answers true.
void SetReadFault(ReadFault fault);

}  // namespace Tovrenix::Files
