#pragma once

#include <string>

namespace Tovrenix::Melodrift {

/// A new empty folder, removed with its content at the end.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view name) const { return path + "/" + std::string(name); }
    /// Answers with the file's path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::string path;
};

}  // namespace Tovrenix::Melodrift
