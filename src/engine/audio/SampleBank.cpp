/*
 * Opens a sample bank by laying typed views over the mapped file, without copying, and finds
 * samples in it by id. `Open` checks the bounds of every entry once, so `Find` can slice the
 * frames without checking again.
 */
#include "engine/audio/SampleBank.h"

#include <algorithm>

namespace Tovrenix {
namespace {

using BankFormat::Entry;
using BankFormat::Header;

constexpr std::uint32_t LowestRate = 8000, HighestRate = 192000;

template <class T>
std::span<const T> ViewAs(std::span<const std::byte> bytes) {
    // A remainder too short for a whole `T` is left out: 7 bytes seen as 16-bit frames give 3.
    return {reinterpret_cast<const T*>(bytes.data()), bytes.size() / sizeof(T)};
}

}  // namespace

std::optional<SampleBank> SampleBank::Open(const std::string& path) {
    SampleBank bank{MappedFile(path)};
    const std::span<const std::byte> bytes = bank.file.Bytes();
    if (bytes.size() < sizeof(Header)) return std::nullopt;
    const Header& header = ViewAs<Header>(bytes).front();
    const std::span<const std::byte> body = bytes.subspan(sizeof(Header));
    // The entry count must fit the body, because `first` below has undefined behaviour when asked
    // for more than there is.
    if (header.magic != BankFormat::Magic || header.entryCount > body.size() / sizeof(Entry) ||
        header.sampleRate < LowestRate || header.sampleRate > HighestRate)
        return std::nullopt;

    bank.sampleRate = static_cast<int>(header.sampleRate);
    bank.entries = ViewAs<Entry>(body).first(header.entryCount);
    bank.frames = ViewAs<std::int16_t>(body.subspan(bank.entries.size_bytes()));
    // The sum is taken in 64 bits, since in 32 it could wrap and pass the check: 4294967295 + 2
    // would come to 1.
    for (const Entry& entry : bank.entries)
        if (std::uint64_t{entry.firstFrame} + entry.frameCount > bank.frames.size()) return std::nullopt;
    return bank;
}

Sample SampleBank::Find(int id) const {
    // The binary search relies on the file's entries being in ascending order of id.
    const auto found = std::ranges::lower_bound(entries, id, {}, &Entry::id);
    if (found == entries.end() || found->id != id) return {};
    return frames.subspan(found->firstFrame, found->frameCount);
}

}  // namespace Tovrenix
