/*
 * Fixes the bytes of the battle messages, so that a change to the schema or the mapping that peers
 * could not read is noticed. Messages are built, serialised and compared byte by byte, and broken
 * or foreign input is parsed to see what is dropped or refused.
 */
#include <gtest/gtest.h>

#include "online/connection/ProtobufMapping.h"
#include "protocol/BattleProtocol.h"

namespace Tovrenix::Melodrift {
namespace {

using namespace std::string_literals;
namespace MD = server::protobuf::MD;
using namespace MD::Dataclass;

TEST(BattleProtocol, WritesTheBytesThatPeersExpect) {
    EXPECT_EQ(GeneralRequest::descriptor()->file()->message_type_count(), 41);
    EXPECT_EQ(REQUESTLogin::descriptor()->index(), 5);

    GeneralRequest request;
    request.mutable_rq_ping();
    request.set_is_master(true);
    // 4A is field 9 with length 0, and 60 01 is field 12 set to true. The suffix s keeps the zero
    // byte from ending the string.
    EXPECT_EQ(request.SerializeAsString(), "\x4A\x00\x60\x01"s);
    DataRoomInfor room;
    room.add_list_avaible_song(1);
    room.add_list_avaible_song(300);
    // The numbers are packed into field 10 with 3 bytes: 01, then AC 02 for 44 + 2 * 128 = 300.
    EXPECT_EQ(room.SerializeAsString(), "\x52\x03\x01\xAC\x02");
    DataPlayerInfor player;
    player.set_is_ready(true);
    EXPECT_EQ(player.SerializeAsString(), "\xC0\x01\x01");
}

TEST(BattleProtocol, ParsingDropsUnknownFieldsAndRefusesBrokenBytes) {
    const auto login = MD::Parse<REQUESTLogin>("\x0A\x02u1\x22\x01x\x18\x05");
    ASSERT_TRUE(login);
    // Field 4, which held "x", is unknown to the message and gone.
    EXPECT_EQ(login->SerializeAsString(), "\x0A\x02u1\x18\x05");
    // Protobuf's JSON writes 64-bit integers as strings, hence "5".
    EXPECT_EQ(MD::ToString(*login), R"({"userId":"u1","versionClient":"5"})");
    REQUESTLogin copy;
    copy.CopyFrom(*login);
    EXPECT_TRUE(MD::Equals(*login, copy));
    EXPECT_EQ(MD::GetHashCode(*login), MD::GetHashCode(copy));
    EXPECT_FALSE(MD::Equals(*login, REQUESTLogin()) || MD::Equals(REQUESTPing(), RESPONSEPing()));
    // The length says 5, but 2 bytes follow.
    EXPECT_FALSE(MD::Parse<REQUESTLogin>("\x0A\x05u1"));
}

TEST(BattleProtocol, RequestsCarryOnlyWhatTheServerReads) {
    const ProtobufMapping mapping;
    EXPECT_EQ(mapping.EncodeRequest(RequestLogin("u1", "n")), "\x08\x0A\x12\x07\x0A\x02u1\x12\x01n");
    EXPECT_EQ(mapping.EncodeRequest(RequestMoveToGamePlay()), "\x08\x0E");
    EXPECT_EQ(mapping.EncodeRequest(BaseRequest(RequestType::PlayerDie)), "");
    // The lengths nest: 5 bytes for the note, 7 with its tag and length, 9 with the next pair. The
    // letter a is written as \x61 because after \x01 it would be read as another hex digit.
    EXPECT_EQ(mapping.EncodeRequest(RequestSyncBehavior({.notes = {{"a", 3}}})),
              "\x08\x0F\x3A\x09\x0A\x07\x5A\x05\x0A\x01\x61\x10\x03");
    EXPECT_FALSE(mapping.convertResponseToExistentObject(RequestType::PlayerDie, ""));
    EXPECT_FALSE(mapping.convertResponseToExistentObject(RequestType::Login, "\x0A"));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
