#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/BankFormat.h"
#include "engine/base/MappedFile.h"

namespace Tovrenix {

using Sample = std::span<const std::int16_t>;

/// One mono recording per sound id. The file is mapped, so only what is played takes memory.
class SampleBank {
public:
    /// None for a missing or damaged file.
    static std::optional<SampleBank> Open(const std::string& path);

    int SampleRate() const { return sampleRate; }
    /// Empty for an id without a sample. Any thread.
    Sample Find(int id) const;

private:
    explicit SampleBank(MappedFile file) : file(std::move(file)) {}

    MappedFile file;
    int sampleRate = 0;
    std::span<const BankFormat::Entry> entries;
    Sample frames;
};

}  // namespace Tovrenix
