#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "support/TempFolder.h"

namespace Tovrenix::Melodrift {

/// Polls in real time until `done` answers true; false when the seconds run out first.
bool PollUntil(const std::function<bool()>& done, double seconds = 60);

/// Runs `work` in a forked copy of this process, which is killed at once (SIGKILL) at the first step of a
/// file write for which `killAt` answers true; true when the copy died so.
bool DiesWriting(Files::WriteFault killAt, const std::function<void()>& work);

/// A program that a test runs. It is killed at the end if it still runs.
class ChildProcess {
public:
    /// `environment` holds "NAME=value" entries that are added to ours.
    explicit ChildProcess(const std::vector<std::string>& command,
                          const std::vector<std::string>& environment = {});
    ~ChildProcess();

    /// Its exit code, or 128 plus the signal that ended it; nothing when it runs on for that long.
    std::optional<int> Wait(double seconds = 60);
    void Signal(int number) const;
    int Id() const { return id; }

    /// Standard output and error so far.
    std::string Output() const;
    bool WaitForOutput(std::string_view text, double seconds = 60) const;

private:
    TempFolder folder;
    int id = 0;
    std::optional<int> exitCode;
};

}  // namespace Tovrenix::Melodrift
