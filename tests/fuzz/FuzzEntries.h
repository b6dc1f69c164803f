#pragma once

#include <string_view>

/// One function for each format that comes from outside; see docs/fuzzing.md. Each reads the bytes as the
/// game does and hands what it can read to the code that uses it. A fault is a sanitizer's report, a hang
/// or an exception.
namespace Tovrenix::Melodrift::Fuzz {

void Midi(std::string_view bytes);
void JsonScore(std::string_view bytes);
void TileCache(std::string_view bytes);

void Tables(std::string_view bytes);
void SaveFile(std::string_view bytes);
void Configuration(std::string_view bytes);
void ConsoleLines(std::string_view bytes);

void SocketIoPacket(std::string_view bytes);
void LegacySocketIoPacket(std::string_view bytes);
void ProtobufRoom(std::string_view bytes);
void JsonRoom(std::string_view bytes);

void BackendReply(std::string_view bytes);

struct Entry {
    /// Also its folder in tests/fuzz/inputs/.
    const char* name;
    void (*run)(std::string_view bytes);
};

inline constexpr Entry Entries[] = {
    {"midi", Midi},
    {"score", JsonScore},
    {"tile_cache", TileCache},
    {"tables", Tables},
    {"save", SaveFile},
    {"configuration", Configuration},
    {"console", ConsoleLines},
    {"socket_io", SocketIoPacket},
    {"legacy_socket_io", LegacySocketIoPacket},
    {"room_protobuf", ProtobufRoom},
    {"room_json", JsonRoom},
    {"backend", BackendReply},
};

}  // namespace Tovrenix::Melodrift::Fuzz
