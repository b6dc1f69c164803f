/*
 * Starts programs for tests, collects their output in a file and makes sure that they end with the
 * test. Wait polls for the exit and keeps the exit code, which Signal and the destructor rely on.
 * DiesWriting instead forks the test itself, to kill it in the middle of a file write.
 */
#include "support/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Files.h"

namespace Tovrenix::Melodrift {

bool DiesWriting(Files::WriteFault killAt, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        Files::SetWriteFault([&killAt](Files::WriteStep step, const std::string& path) {
            // SIGKILL cannot be caught, so where killAt agrees the child ends right here, and
            // otherwise the write goes on.
            return killAt(step, path) && raise(SIGKILL);
        });
        work();
        // Leaves without running the exit handlers and static destructors copied from the parent.
        // Work that was never killed thus counts as false.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool PollUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so even a wait of 0 seconds tests it once.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    return true;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::vector<std::string>& environment) {
    // env applies the NAME=value words and then turns into the command, which keeps the process
    // id. If the command does not exist, env itself has still started, so nothing is thrown and
    // Wait gives 127.
    std::vector<std::string> words{"env"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), command.begin(), command.end());
    // Points into `words`, which must stay unchanged until the process has been spawned.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder / "output").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    // Comes after stdout is opened, since the actions run in order. Both streams then share one
    // file position and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // A shell's background job ignores SIGINT, and its children would inherit that.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // Without this flag the signal set above is ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int error = posix_spawnp(&id, "env", &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + command.front());
}

ChildProcess::~ChildProcess() {
    Signal(SIGTERM);
    // Tests whether there is an exit code, not its value, so 0 counts as ended too.
    if (Wait(5)) return;
    Signal(SIGKILL);
    Wait();
}

std::optional<int> ChildProcess::Wait(double seconds) {
    PollUntil(
        [this] {
            int status = 0;
            // A process can be reaped only once, so the code is kept for later calls. Death by a
            // signal becomes 128 plus its number, such as 137 for SIGKILL.
            if (!exitCode && waitpid(id, &status, WNOHANG) == id)
                exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return exitCode.has_value();
        },
        seconds);
    return exitCode;
}

void ChildProcess::Signal(int number) const {
    // Once the child is reaped, its id may belong to another process.
    if (!exitCode) kill(id, number);
}

std::string ChildProcess::Output() const {
    return Files::Read(folder / "output").value_or("");
}

// Reads the whole output again at each poll, and goes on until the time is up even if the process
// has ended.
bool ChildProcess::WaitForOutput(std::string_view text, double seconds) const {
    return PollUntil([&] { return Output().find(text) != std::string::npos; }, seconds);
}

}  // namespace Tovrenix::Melodrift
