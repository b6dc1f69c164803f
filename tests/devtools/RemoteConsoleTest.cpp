/*
 * Drives a running game through its remote console over real TCP sockets and checks both the
 * replies and what the commands change in the game. Talk opens a connection, sends a whole script,
 * closes its sending side and then lets the game run until the game hangs up, so each call is one
 * complete conversation. Connect finds the port through the running game, so the game has to be
 * launched first, which the fixture's constructor does.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include "core/data/GameManager.h"
#include "devtools/fps/FPS.h"
#include "devtools/remote/RemoteConsole.h"
#include "profile/achievements/AchievementHelper.h"
#include "support/TestGame.h"

namespace Tovrenix::Melodrift {
namespace {

struct Remote : testing::Test {
    Remote() {
        // Port 0 lets the system pick a free port, so this must be set before the launch. Connect
        // later asks the console which port it got.
        game.options.remoteConsolePort = 0;
        game.LaunchAndStayOnSplash();
    }

    // Gives an empty descriptor when the connection is refused, which the last test relies on. The
    // port needs htons, while inet_addr already answers in network byte order.
    static FileDescriptor Connect(const char* host) {
        FileDescriptor connection(::socket(AF_INET, SOCK_STREAM, 0));
        const sockaddr_in address{
            AF_INET, htons(App().services.Find<RemoteConsole>()->Port()), {inet_addr(host)}};
        if (::connect(connection.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            return FileDescriptor();
        return connection;
    }

    /// Sends the text, and answers with all that comes after the greeting until the game hangs up.
    std::string Talk(const std::string& text) {
        const FileDescriptor connection = Connect("127.0.0.1");
        ::send(connection.Get(), text.data(), text.size(), MSG_NOSIGNAL);
        ::shutdown(connection.Get(), SHUT_WR);
        std::string heard;
        EXPECT_TRUE(game.WaitForOutside([&] {
            char bytes[4096];
            // The read must not block, because the game only gets on with its answer once this
            // check has returned.
            const ssize_t count = ::recv(connection.Get(), bytes, sizeof bytes, MSG_DONTWAIT);
            if (count > 0) heard.append(bytes, count);
            // Zero bytes mean the game has hung up. An error other than EAGAIN ends the wait too,
            // since nothing more can arrive on a broken connection.
            return count == 0 || (count < 0 && errno != EAGAIN);
        }));
        const std::string lastLine = "increase achievementproperty : Increase achievement property\n";
        EXPECT_THAT(heard, testing::AllOf(testing::StartsWith("set gamespeed : Set tiles"),
                                          testing::HasSubstr(lastLine)));
        return heard.substr(heard.find(lastLine) + lastLine.size());
    }

    TestGame game;
};

TEST_F(Remote, AnswersEachLineEvenWhileTheGameIsPaused) {
    game.Use().SetPaused(true);
    // Eight commands earn six replies: "gameautoplay -1" and the increase by "x" are answered with
    // nothing. The script also covers a CRLF ending, a double space and a last line without a
    // newline.
    EXPECT_EQ(Talk("set gamespeed\nset gamespeed inf\r\nset  gamespeed 1.50\nset gameautoplay x\nset "
                   "gameautoplay -1\n"
                   "increase achievementproperty watchVideoAds x\nincrease achievementproperty watchVideoAds "
                   "2\nshow fps"),
              "Wrong command format, ONE float argument is expected in this command\n"
              "Wrong float format, some example: 0.01, 0.005, 1.5, 2.8\n"
              "Setting game speed to 1.50\n"
              "Wrong argument format, use 0 for false, any other value for true\n"
              "Increasing achievement property by 2\n"
              "FPS is shown\n");
    EXPECT_TRUE(GameManager::Instance().SessionData().autoplay);
    EXPECT_EQ(AchievementHelper::Instance().GetPropertyValue("watchVideoAds"), 2);

    const FPS& display = game.Find<FPS>();
    EXPECT_EQ(display.Readout(), "0.0 ms (0 fps)");
    game.Use().SetPaused(false);
    game.Wait(2);
    // One frame at 60 fps lasts 1000 / 60 = 16.7 ms.
    EXPECT_EQ(display.Readout(), "16.7 ms (60 fps)");
    game.Shoot("FPS");
}

TEST_F(Remote, NeitherAWebPageNorAnotherAddressCanDriveIt) {
    // The command after the HTTP request is well formed, yet the whole connection goes unanswered.
    EXPECT_EQ(Talk("POST / HTTP/1.1\r\nHost: localhost\r\n\r\nset gameautoplay 1\n"), "");
    EXPECT_EQ(Talk("set gameautoplay 1" + std::string(5000, ' ') + "\n"), "");
    EXPECT_FALSE(GameManager::Instance().SessionData().autoplay);
    EXPECT_FALSE(Connect("127.0.0.2"));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
