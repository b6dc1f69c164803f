#pragma once

#include <array>
#include <cstdint>

/// The layout of a sample bank file, shared with the tool that bakes it: docs/formats/sample-bank.md.
namespace Tovrenix::BankFormat {

inline constexpr std::array<char, 4> Magic{'B', 'N', 'K', '1'};

struct Header {
    std::array<char, 4> magic;
    std::uint32_t sampleRate;
    std::uint32_t entryCount;
};

struct Entry {
    std::int32_t id;
    /// Counted in frames from the end of the entries.
    std::uint32_t firstFrame;
    std::uint32_t frameCount;
};

}  // namespace Tovrenix::BankFormat
