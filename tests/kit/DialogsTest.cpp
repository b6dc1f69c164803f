/*
 * Opens the message and input dialogs over the splash screen, each with a payload, and checks
 * which buttons show, which callbacks run and whether the dialog closes. Callbacks made by Note
 * append their word to one shared string, so a single comparison proves which ran, how often and
 * in what order. The final test needs no game and checks which addresses the URL opener accepts.
 */
#include <gtest/gtest.h>

#include "core/scenes/SceneManager.h"
#include "kit/dialogs/DialogInputDataModel.h"
#include "kit/dialogs/MessageBoxDataModel.h"
#include "platform/UrlOpener.h"
#include "support/TestGame.h"

namespace Tovrenix::Melodrift {
namespace {

class Dialogs : public testing::Test {
protected:
    Dialogs() { game.LaunchAndStayOnSplash(); }

    // The payload is a std::any, so a test can also pass a type the dialog does not expect. The
    // half second after the dialog appears comes before any press.
    void Open(Scenes dialog, std::any payload) {
        SceneManager::Instance().OpenPopup(dialog, std::move(payload));
        game.WaitFor(dialog);
        game.Wait(0.5);
    }
    // Waits before looking, so that a dialog which is closing has time to go. It asks only whether
    // the dialog is still in front.
    bool StaysOpen(Scenes dialog) {
        game.Wait(0.5);
        return game.FrontScene() == GetName(dialog);
    }
    // The callback keeps the fixture's address and the bare pointer, so it must not outlive the
    // test, and word should be a literal.
    NoParamCallback Note(const char* word) {
        return [this, word] { heard += word; };
    }

    TestGame game;
    std::string heard;
};

TEST_F(Dialogs, AMessageBoxShowsTheButtonsThatHaveCaptionsAndClosesAfterOne) {
    Open(Scenes::MessageBoxPopup, MessageBoxDataModel("No video is ready just now.", Note("ok")));
    game.Shoot("MessageBoxPopup");
    EXPECT_FALSE(game.IsShown("MessageBoxPopup/no"));
    game.Press("MessageBoxPopup/yes");
    EXPECT_FALSE(StaysOpen(Scenes::MessageBoxPopup));

    // The empty first caption hides "yes", although it has a callback. With the "ok" from the
    // first box, heard becomes "okno".
    Open(Scenes::MessageBoxPopup, MessageBoxDataModel("Sure?", "", Note("yes"), "Never", Note("no")));
    EXPECT_FALSE(game.IsShown("MessageBoxPopup/yes"));
    game.Press("MessageBoxPopup/no");
    EXPECT_FALSE(StaysOpen(Scenes::MessageBoxPopup));
    EXPECT_EQ(heard, "okno");
}

TEST_F(Dialogs, APayloadOfAnotherTypeIsLoggedAndTheBoxCanBeClosed) {
    Open(Scenes::MessageBoxPopup, 42);
    EXPECT_TRUE(game.Logged("wrong type"));
    game.Press("MessageBoxPopup/close");
    EXPECT_FALSE(StaysOpen(Scenes::MessageBoxPopup));
}

TEST_F(Dialogs, BackRunsTheActionOfAFailureBoxOnly) {
    // Of the three payloads only the first has no caption, and Back runs its action. The other two
    // close without a word, so heard stays "failure".
    for (const auto& payload : {MessageBoxDataModel("The battle failed.", Note("failure")),
                                MessageBoxDataModel("Room code", "Copy", Note("copy")),
                                MessageBoxDataModel("Which?", "This", Note("yes"), "That", Note("no"))}) {
        Open(Scenes::MessageInviteFriends, payload);
        game.Back();
        EXPECT_FALSE(StaysOpen(Scenes::MessageInviteFriends));
    }
    EXPECT_EQ(heard, "failure");
}

TEST_F(Dialogs, ABattleQuestionLeavesClosingToItsActions) {
    Open(Scenes::MessageInviteFriends,
         MessageBoxDataModel("Battle with friends", "Create a room", Note("yes"), "Join a room", Note("no")));
    game.Shoot("MessageInviteFriends");
    game.Press("MessageInviteFriends/yes");
    // This second press works only because the first left the dialog open.
    game.Press("MessageInviteFriends/no");
    EXPECT_TRUE(StaysOpen(Scenes::MessageInviteFriends));
    EXPECT_EQ(heard, "yesno");
}

TEST_F(Dialogs, TheInputDialogPassesExactlyWhatWasTyped) {
    const auto take = [this](const std::string& text) { heard += "<" + text + ">"; };
    Open(Scenes::DialogInput, DialogInputDataModel{"Enter the room code", "OK", take, "Cancel", {}});
    // Pressing "yes" on the untouched field passes an empty text, heard as "<>". Enter later does
    // the same job with " 42a", whose leading space and letter must survive.
    game.Press("DialogInput/yes");
    game.Press("DialogInput/input");
    game.Type(" 42a");
    game.Shoot("DialogInput");
    game.PressKey(Key::Enter);
    EXPECT_TRUE(StaysOpen(Scenes::DialogInput));
    EXPECT_EQ(heard, "<>< 42a>");
}

TEST(UrlOpener, OpensWebAddressesOnly) {
    Sandbox box;
    for (const char* refused :
         {"", "file:///etc/passwd#http://", "--help", "httpx://a", "https://a b", " http://a"})
        EXPECT_FALSE(UrlOpener::Instance().Open(refused)) << refused;
    // The scheme's case does not matter, and the text is handed on unchanged. The list below has
    // one entry, so none of the refused addresses got through.
    EXPECT_TRUE(UrlOpener::Instance().Open("HTTPS://example.com/?a=1&b=$(c)"));
    EXPECT_EQ(RecordingUrlOpener::Instance().opened,
              std::vector<std::string>{"HTTPS://example.com/?a=1&b=$(c)"});
}

}  // namespace
}  // namespace Tovrenix::Melodrift
