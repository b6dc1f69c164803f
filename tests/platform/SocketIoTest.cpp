/*
 * Tests the two Socket.IO clients from the reading of an address, through the framing of packets,
 * up to live connections. The framing tests work on plain text, and one of them feeds in randomly
 * damaged packets. The live tests run once for the modern and once for the legacy client against a
 * RoomPuppet server. Their fixture gathers the client's events into one history, which the helpers
 * search for an outcome.
 */
#include <algorithm>
#include <csignal>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "platform/sockets/LegacySocketIoClient.h"
#include "platform/sockets/LegacySocketIoFraming.h"
#include "platform/sockets/SocketChannel.h"
#include "platform/sockets/SocketIoClient.h"
#include "platform/sockets/SocketIoFraming.h"
#include "support/RoomPuppet.h"

namespace Tovrenix::Melodrift {
namespace {

using Kind = SocketEvent::Kind;

TEST(ServerAddress, ReadsWhatASettingMayHold) {
    // An expected "" means that the address is refused. The ws schemes turn into their http
    // counterparts, a missing path becomes "/", and query and fragment are dropped. A line break
    // is refused because it would otherwise end up inside the request's header lines.
    const std::pair<const char*, const char*> cases[] = {
        {"http://rooms.example:7004", "http://rooms.example:7004/"},
        {"WSS://rooms.example/a/?b#c", "https://rooms.example/a/"},
        {"ws://[::1]:81/x", "http://[::1]:81/x"},
        {"", ""},
        {"/socket.io/", ""},
        {"http://:7004", ""},
        {"ftp://rooms.example", ""},
        {"http://rooms.example:70000", ""},
        {"http://a/b\r\nHost: c", ""},
    };
    for (const auto& [url, expected] : cases) {
        const auto address = ServerAddress::Parse(url);
        EXPECT_EQ(address ? address->ToText() : "", expected) << url;
    }
}

TEST(SocketIoFraming, ReadsPacketsAndRefusesBrokenOnes) {
    const auto event = SocketIoFraming::Decode(SocketIoFraming::EncodeBinaryEvent("/room", 12, "say \"hi\""));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->space, "/room");
    EXPECT_EQ(event->id, 12);
    EXPECT_EQ(event->attachments, 1);
    EXPECT_EQ(event->data[0].AsString(), "say \"hi\"");
    // Among these are an event without a name, an acknowledgement without an id (43), and binary
    // events whose attachment count is missing, too high (99) or not closed by a dash.
    for (const char* text :
         {"", "9", "4", "47", "42", "42[1]", "43[]", "45[\"a\"]", "4599-[\"a\"]", "451[\"a\"]"})
        EXPECT_FALSE(SocketIoFraming::Decode(text)) << text;

    // The argument contains ":" and "+", which also separate the fields, so the split has to stop
    // at the first ones.
    const auto answer = LegacySocketIoFraming::Decode(R"(6::/room:7+["a:b+c"])");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->id, 7);
    EXPECT_EQ(answer->firstArgument.AsString(), "a:b+c");
    for (const char* text : {"", "5", "9::", "5:::", "5:::{}", "6:::x"})
        EXPECT_FALSE(LegacySocketIoFraming::Decode(text)) << text;
    // The fields are id, heartbeat, timeout and transports. Refused are a list without websocket,
    // an id with path characters, and a body that is one field short.
    for (const char* body : {"", "id:1:2:xhr-polling", "../x:1:2:websocket", "id:1:websocket"})
        EXPECT_FALSE(LegacySocketIoFraming::DecodeHandshake(body)) << body;
}

TEST(SocketIoFraming, DamagedPacketsNeverBreakTheirPromises) {
    const std::string seeds[] = {R"(461-/room,3[{"_placeholder":true,"num":0}])", R"(42/room,["201",{}])",
                                 R"(5:1+:/room:{"name":"201","args":[{}]})", R"(6:::1+["{}"])"};
    Random random(1);
    // The four seeds take turns, 5000 rounds for each. Cutting in every third round reaches all of
    // them, since 3 and 4 share no factor.
    for (int round = 0; round < 20000; ++round) {
        std::string text = seeds[round % std::size(seeds)];
        for (int change = 0; change < 2; ++change)
            text[random.Range(0, text.size())] = "0123456789-/,:+[]\"\xff"[random.Range(0, 19)];
        if (round % 3 == 0) text.resize(random.Range(0, text.size()));
        (void)LegacySocketIoFraming::Decode(text);
        const auto packet = SocketIoFraming::Decode(text);
        if (!packet) continue;
        // A caller may wait for as many attachments as the packet announces, so the count has to
        // stay bounded even in damaged text.
        ASSERT_LE(packet->attachments, SocketIoFraming::MaxAttachments) << text;
        // Without an id an acknowledgement could not be matched to what it answers.
        ASSERT_TRUE(packet->id || packet->type != SocketIoFraming::Packet::Type::Acknowledgement) << text;
    }
}

/// Either client, talking to the real server package of its version.
class SocketClients : public testing::TestWithParam<std::string> {
protected:
    // Replaces the fixture's client and forgets the old events, so a later wait cannot match an
    // earlier connection. Just one of the two optionals is filled, and the helpers test legacy to
    // learn which. An unreadable url throws from value().
    void Connect(const std::string& url, const std::string& authorities = {}) {
        const ServerAddress address = ServerAddress::Parse(url).value();
        events.clear();
        if (GetParam() == "Legacy")
            legacy.emplace(threads, address, "/gameserver", authorities);
        else
            modern.emplace(threads, address.WithPath("/socket.io/"), "/gameserver", authorities);
    }

    // Moves new events into the history and searches the whole of it, so an event that came in
    // during an earlier wait counts too. Callers that read events.back() afterwards rely on the
    // match being the last of its batch.
    bool WaitFor(const std::function<bool(const SocketEvent&)>& matches) {
        return PollUntil([&] {
            for (SocketEvent& event : legacy ? legacy->TakeEvents() : modern->TakeEvents())
                events.push_back(std::move(event));
            return std::ranges::any_of(events, matches);
        });
    }

    static bool IsEnd(const SocketEvent& event) {
        return event.kind == Kind::Closed || event.kind == Kind::Failed || event.name == "disconnect";
    }

    // True once the client can be used, which the legacy one shows by the event "1" and the modern
    // one by Connected. False means that the attempt ended; a wait without either outcome throws,
    // so silence is not mistaken for a refusal.
    bool IsReady() {
        const auto isOutcome = [&](const SocketEvent& e) {
            return IsEnd(e) || (legacy ? e.name == "1" : e.kind == Kind::Connected);
        };
        if (!WaitFor(isOutcome)) throw std::runtime_error("the attempt neither succeeds nor fails");
        return !IsEnd(events.back());
    }

    // Sends a request and looks for the acknowledgement with the same id. An end of the connection
    // also stops the wait, and the check of the last event then yields false.
    bool PingIsAnswered() {
        const int id = legacy ? legacy->Emit("request", Json::Object({{"type", 2}}))
                              : modern->Emit("request", "\x08\x02");
        WaitFor([&](const SocketEvent& e) {
            return IsEnd(e) || (e.kind == Kind::Acknowledgement && e.id == id);
        });
        const SocketEvent& last = events.back();
        // The comma after the 1 keeps a code such as 10 from passing.
        if (legacy) return last.firstArgument.AsString().starts_with(R"({"result_code":1,)");
        return last.attachments.size() == 1 && last.attachments[0].starts_with("\x08\x01");
    }

    // Declared before the clients and therefore destroyed after them, as they are built on these
    // threads.
    SocketThreads threads;
    std::optional<SocketIoClient> modern;
    std::optional<LegacySocketIoClient> legacy;
    std::vector<SocketEvent> events;
};

// Connect compares the parameter with "Legacy", and the same text becomes the suffix of the test's
// name.
INSTANTIATE_TEST_SUITE_P(, SocketClients, testing::Values("Modern", "Legacy"),
                         [](const auto& test) { return test.param; });

TEST_P(SocketClients, SkipGarbageAndOversizedMessagesAndLeaveInGoodOrder) {
    RoomPuppet server;
    Connect(server.Url());
    ASSERT_TRUE(IsReady());
    ASSERT_TRUE(PingIsAnswered());

    server.Do({"frame", "nonsense"});
    // Announces two attachments, none of which is sent.
    server.Do({"frame", R"(452-/gameserver,["unfinished"])"});
    server.Do({"emit", "huge", "x", 2'000'000});
    server.Do({"emit", "large", "x", 100'000});
    ASSERT_TRUE(WaitFor([](const SocketEvent& event) { return event.name == "large"; }));
    EXPECT_EQ((legacy ? events.back().firstArgument.AsString() : events.back().attachments.at(0)).size(),
              100'000u);
    // The ping's acknowledgement comes directly before "large", so neither the garbage nor the
    // huge message was reported as an event.
    EXPECT_EQ(events[events.size() - 2].kind, Kind::Acknowledgement);

    modern.reset();
    legacy.reset();
    EXPECT_TRUE(PollUntil([&] { return server.Do({"clients"}).AsInt() == 0; }));
}

TEST_P(SocketClients, KeepTheHeartbeatWhileNobodyAsksAndNoticeASilentServer) {
    RoomPuppet server({.heartbeatSeconds = 1});
    Connect(server.Url());
    ASSERT_TRUE(IsReady());
    // Longer than the server waits for a sign of life.
    PollUntil([] { return false; }, 4.5);
    // Nobody took events during the wait, so the client must have kept the heartbeat going by
    // itself.
    ASSERT_TRUE(PingIsAnswered());

    // A stopped process keeps its sockets open, so no close reaches the client and the missing
    // heartbeat is the one sign of trouble.
    server.Signal(SIGSTOP);
    EXPECT_TRUE(WaitFor(IsEnd));
    server.Signal(SIGCONT);
    EXPECT_EQ(events.back().text, "the server does not answer");
}

TEST_P(SocketClients, ReportEveryWayOfEnding) {
    RoomPuppet server;
    for (const char* ending : {"sayGoodbye", "cut"}) {
        Connect(server.Url());
        ASSERT_TRUE(IsReady() && PingIsAnswered());
        server.Do({ending});
        EXPECT_TRUE(WaitFor(IsEnd)) << ending;
    }
    server.Do({"refuse"});
    // First a server that is there but refuses, then a port where no server is expected. Both have
    // to end as Failed and not as Closed.
    for (const std::string& url : {server.Url(), std::string("http://127.0.0.1:1")}) {
        Connect(url);
        EXPECT_FALSE(IsReady());
        EXPECT_EQ(events.back().kind, Kind::Failed);
    }
}

TEST_P(SocketClients, CheckTheCertificatesIssuerAndName) {
    RoomPuppet rightName({.certifiedName = "IP:127.0.0.1"});
    // One connection's TLS must outlast the making of others; the leak check sees to that.
    SocketIoClient bystander(threads, *ServerAddress::Parse(rightName.Url() + "/socket.io/"), "/gameserver",
                             rightName.CertificateFile());
    ASSERT_TRUE(PollUntil([&] { return !bystander.TakeEvents().empty(); }));
    Connect(rightName.Url(), rightName.CertificateFile());
    EXPECT_TRUE(IsReady() && PingIsAnswered()) << events.back().text;
    // The same server without its certificate file as authority: the name fits, but the issuer is
    // unknown.
    Connect(rightName.Url());
    EXPECT_FALSE(IsReady());

    RoomPuppet wrongName({.certifiedName = "DNS:elsewhere.example"});
    // Here the issuer is known, and the name alone is wrong.
    Connect(wrongName.Url(), wrongName.CertificateFile());
    EXPECT_FALSE(IsReady());
}

}  // namespace
}  // namespace Tovrenix::Melodrift
