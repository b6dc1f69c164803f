/*
 * Reads and writes Standard MIDI Files. Reading goes through `Cursor`, which turns damage into a
 * remembered failure, so the parsers can read several fields and test for failure once.
 * `MidiFile::Read` takes the header, then hands each track chunk to `ReadTrack`, which sums the
 * delta times into absolute ticks. Writing goes the other way: `WriteTrack` turns ticks back into
 * deltas, and `Chunk` puts the type and length before the content. Numbers are big-endian
 * throughout.
 */
#include "platform/midi/MidiFile.h"

#include <algorithm>

namespace Tovrenix {
namespace {

constexpr std::uint8_t NoteOffStatus = 0x80;
constexpr std::uint8_t NoteOnStatus = 0x90;
constexpr std::uint8_t ControllerStatus = 0xB0;
constexpr std::uint8_t ProgramStatus = 0xC0;
constexpr std::uint8_t ChannelPressureStatus = 0xD0;
constexpr std::uint8_t SystemExclusive = 0xF0;
constexpr std::uint8_t Escape = 0xF7;
constexpr std::uint8_t Meta = 0xFF;

constexpr std::uint8_t TrackNameType = 0x03;
constexpr std::uint8_t EndOfTrackType = 0x2F;
constexpr std::uint8_t TempoType = 0x51;
constexpr std::uint8_t TimeSignatureType = 0x58;

/// Bytes of a note event that has its own status.
constexpr std::size_t UsualEventSize = 4;
// Marks a status byte among events, and in a variable-length number a byte that is followed by
// another.
constexpr std::uint8_t HighBit = 0x80;
constexpr int SmpteDivision = 0x8000;

// Drops the channel in the low four bits: 0x93 gives 0x90. Only meaningful for a status below
// `SystemExclusive`.
std::uint8_t KindOf(std::uint8_t status) {
    return status & 0xF0;
}

bool HasTwoDataBytes(std::uint8_t status) {
    return KindOf(status) != ProgramStatus && KindOf(status) != ChannelPressureStatus;
}

MidiEvent ChannelEvent(int tick, std::uint8_t status, int data1, int data2) {
    // The masks keep the high bit clear, since a data byte that had it would be read back as a
    // status. A value out of range wraps: 128 becomes 0.
    return {tick, status, static_cast<std::uint8_t>(data1 & 0x7F), static_cast<std::uint8_t>(data2 & 0x7F)};
}

/// Reads from the front of some bytes. Past their end it gives zeros, and remembers the failure.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest(bytes) {}

    bool HasFailed() const { return failed; }
    bool AtEnd() const { return rest.empty(); }
    std::uint8_t Peek() const { return rest.empty() ? 0 : rest.front(); }
    // Dropping the remaining bytes makes later reads give zeros and ends loops that wait for
    // `AtEnd`.
    void Fail() {
        failed = true;
        rest = {};
    }

    std::string_view Bytes(std::size_t count) {
        // After a failure `rest` is empty, so the lines below give an empty view instead of part
        // of the bytes.
        if (count > rest.size()) Fail();
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::uint32_t Number(std::size_t byteCount) {
        std::uint32_t value = 0;
        // The loop variable is unsigned, so a byte such as 0xE0 is not sign-extended before it is
        // merged.
        for (const std::uint8_t byte : Bytes(byteCount)) value = value << 8 | byte;
        return value;
    }

    std::uint8_t DataByte() {
        // A status byte where data belongs means that the stream is damaged.
        if (Peek() & HighBit) Fail();
        return Number(1);
    }

    // Seven bits a byte, highest first: 0x81 0x48 gives 1 * 128 + 72 = 200. Four bytes is the
    // limit, so the result is at most 0x0FFFFFFF and never negative; a fourth byte that asks for
    // another is a failure.
    int VariableNumber() {
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t byte = Number(1);
            value = value << 7 | (byte & 0x7F);
            if (!(byte & HighBit)) return value;
        }
        Fail();
        return 0;
    }

private:
    std::string_view rest;
    bool failed = false;
};

// A channel event may leave out its status and reuse the last one: after 0x90 0x3C 0x40, the data
// bytes 0x3E 0x40 are another Note-On. `runningStatus` belongs to the caller because it lasts from
// event to event. It is 0 before the first channel event, so data bytes that come too early reach
// the last branch and fail.
MidiEvent ReadEvent(Cursor& in, int tick, std::uint8_t& runningStatus) {
    MidiEvent event{.tick = tick};
    event.status = in.Peek() & HighBit ? in.Number(1) : runningStatus;
    if (event.status >= NoteOffStatus && event.status < SystemExclusive) {
        runningStatus = event.status;
        event.data1 = in.DataByte();
        if (HasTwoDataBytes(event.status)) event.data2 = in.DataByte();
    } else if (event.status == Meta || event.status == SystemExclusive || event.status == Escape) {
        // Only a meta event has a type byte before its length. Neither kind here changes
        // `runningStatus`.
        if (event.status == Meta) event.data1 = in.DataByte();
        event.payload = in.Bytes(in.VariableNumber());
    } else {
        in.Fail();
    }
    return event;
}

std::optional<MidiTrack> ReadTrack(std::string_view bytes) {
    Cursor in(bytes);
    MidiTrack track;
    track.events.reserve(bytes.size() / UsualEventSize);
    std::uint8_t runningStatus = 0;
    while (!in.AtEnd()) {
        // This cannot overflow: the sum so far is at most `MaxTick`, and a delta adds less than
        // 2^28.
        track.endTick += in.VariableNumber();
        MidiEvent event = ReadEvent(in, track.endTick, runningStatus);
        if (in.HasFailed() || track.endTick > MidiFile::MaxTick) return {};
        // The event itself is not stored, but its delta already counts in `endTick`. Bytes after
        // it are ignored, and a track without it ends at its last event.
        if (event.status == Meta && event.data1 == EndOfTrackType) break;
        track.events.push_back(std::move(event));
    }
    return track;
}

// Highest byte first; bits above `byteCount` bytes are lost. `Number(480, 2)` gives 0x01 0xE0.
std::string Number(std::size_t value, int byteCount) {
    std::string bytes;
    for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

// Built from the last byte to the first: 200 gives 0x48, then 0x81 is put before it. Zero still
// takes one byte.
std::string VariableNumber(std::size_t value) {
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while (value >>= 7) bytes.insert(bytes.begin(), static_cast<char>(value | HighBit));
    return bytes;
}

std::string Chunk(std::string type, const std::string& content) {
    return std::move(type) + Number(content.size(), 4) + content;
}

std::string WriteTrack(const MidiTrack& track) {
    std::string bytes;
    int tick = 0;
    const auto write = [&](const MidiEvent& event) {
        // An event that is earlier than the one before gets delta 0, and `tick` never goes back:
        // ticks 0, 480, 240 are written as deltas 0, 480, 0.
        bytes += VariableNumber(std::max(event.tick - tick, 0));
        tick = std::max(tick, event.tick);
        bytes += static_cast<char>(event.status);
        if (event.status < SystemExclusive || event.status == Meta) bytes += static_cast<char>(event.data1);
        if (event.status >= SystemExclusive)
            bytes += VariableNumber(event.payload.size()) + event.payload;
        else if (HasTwoDataBytes(event.status))
            bytes += static_cast<char>(event.data2);
    };
    for (const MidiEvent& event : track.events) write(event);
    // If `endTick` lies before the last event, the track ends together with that event.
    write({.tick = track.endTick, .status = Meta, .data1 = EndOfTrackType});
    return bytes;
}

}  // namespace

MidiEvent MidiEvent::NoteOn(int tick, int note, int velocity) {
    return ChannelEvent(tick, NoteOnStatus, note, velocity);
}

MidiEvent MidiEvent::NoteOff(int tick, int note) {
    return ChannelEvent(tick, NoteOffStatus, note, 0);
}

MidiEvent MidiEvent::Controller(int tick, int controller, int value) {
    return ChannelEvent(tick, ControllerStatus, controller, value);
}

MidiEvent MidiEvent::ProgramChange(int tick, int program) {
    return ChannelEvent(tick, ProgramStatus, program, 0);
}

MidiEvent MidiEvent::TrackName(int tick, std::string name) {
    return {tick, Meta, TrackNameType, 0, std::move(name)};
}

MidiEvent MidiEvent::Tempo(int tick, int microsecondsPerQuarter) {
    // The format has three bytes for this, so larger values are capped. 500000 is stored as 0x07
    // 0xA1 0x20.
    return {tick, Meta, TempoType, 0, Number(std::clamp(microsecondsPerQuarter, 0, 0xFFFFFF), 3)};
}

MidiEvent MidiEvent::TimeSignature(int tick, int numerator, int denominator) {
    constexpr char ClocksPerClick = 24;
    constexpr char ThirtySecondsPerQuarter = 8;
    // Adding a `char` to a string appends one byte, so 4/4, given as (4, 2), has the payload 4, 2,
    // 24, 8.
    return {tick, Meta, TimeSignatureType, 0,
            Number(numerator, 1) + Number(denominator, 1) + ClocksPerClick + ThirtySecondsPerQuarter};
}

bool MidiEvent::StartsNote() const {
    return KindOf(status) == NoteOnStatus && data2 > 0;
}

bool MidiEvent::EndsNote() const {
    return KindOf(status) == NoteOffStatus || (KindOf(status) == NoteOnStatus && data2 == 0);
}

std::optional<int> MidiEvent::MicrosecondsPerQuarter() const {
    if (status != Meta || data1 != TempoType) return {};
    // A payload shorter than three bytes gives 0, since the cursor fails.
    return Cursor(payload).Number(3);
}

std::optional<int> MidiEvent::Denominator() const {
    if (status != Meta || data1 != TimeSignatureType || payload.size() < 2) return {};
    return static_cast<std::uint8_t>(payload[1]);
}

std::optional<MidiFile> MidiFile::Read(std::string_view bytes) {
    Cursor in(bytes);
    if (in.Bytes(4) != "MThd") return {};
    // The header has a cursor of its own, so extra bytes in a longer header are skipped. A
    // truncated one leaves this cursor short, which the check below catches.
    Cursor header(in.Bytes(in.Number(4)));
    MidiFile file;
    file.format = static_cast<int>(header.Number(2));
    const std::size_t trackCount = header.Number(2);
    file.division = static_cast<int>(header.Number(2));
    if (header.HasFailed() || file.division == 0 || file.division >= SmpteDivision) return {};

    // Chunks of other types are skipped without counting as tracks. If the file ends before
    // `trackCount` tracks are found, `in` fails and nothing is returned.
    while (file.tracks.size() < trackCount) {
        const std::string_view type = in.Bytes(4);
        const std::string_view content = in.Bytes(in.Number(4));
        if (in.HasFailed()) return {};
        if (type != "MTrk") continue;
        std::optional<MidiTrack> track = ReadTrack(content);
        if (!track) return {};
        file.tracks.push_back(std::move(*track));
    }
    return file;
}

std::string MidiFile::Write() const {
    std::string bytes = Chunk("MThd", Number(format, 2) + Number(tracks.size(), 2) + Number(division, 2));
    for (const MidiTrack& track : tracks) bytes += Chunk("MTrk", WriteTrack(track));
    return bytes;
}

}  // namespace Tovrenix
