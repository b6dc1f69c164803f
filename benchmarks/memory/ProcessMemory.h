#pragma once

#include <fstream>
#include <string>

/// A figure of /proc/self/status, such as "VmHWM:", in MiB.
inline double MegabytesOf(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == field) status >> kilobytes;
    return kilobytes / 1024;
}
