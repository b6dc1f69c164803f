/*
 * Checks that the share button comes back whichever way the share popup is left. Opening the popup
 * swaps the icon for the waiting node, and leaving it must swap them back. One post object goes
 * through all the ways in turn, so each starts from the state that the one before it left behind.
 */
#include <gtest/gtest.h>

#include "services/sharing/SocialPost.h"
#include "support/OnlineGame.h"
#include "support/ScriptedBackend.h"

namespace Tovrenix::Melodrift {
namespace {

TEST(Sharing, EveryWayOutFreesTheShareButton) {
    ScriptedBackend backend;
    OnlineGame game;
    game.settings = backend.settings;
    game.Start();
    Node& icon = game.Canvas().Add({});
    Node& waiting = game.Canvas().Add({});
    auto& post = game.Canvas().Add<SocialPost>({}, icon, waiting);

    const std::function<void()> waysOut[] = {
        [&] { game.Back(); }, [&] { game.Press("cancel"); },
        [&] {
            game.Press("post");
            game.Press("TestLogin/cancel");
        },
        // The token's only permission is to publish, and the post is answered with an error.
        [&] {
            game.Press("post");
            game.ChooseAccount();
            game.Wait(1);
        }};
    for (const auto& leave : waysOut) {
        post.ShareScreenshot();
        game.WaitFor(Scenes::ShareFacebookPopUp);
        // A second call while the popup is open must not stack another one, or a single way out
        // would not lead back to HomeUI.
        post.ShareScreenshot();
        EXPECT_TRUE(waiting.IsActive() && !icon.IsActive());
        leave();
        game.Settle();
        EXPECT_EQ(game.FrontScene(), GetName(Scenes::HomeUI));
        EXPECT_TRUE(icon.IsActive() && !waiting.IsActive());
    }
    // Of the four ways out, the last one alone gets as far as uploading.
    ASSERT_EQ(backend.Hits("/graph/me/photos"), 1);
    EXPECT_NE(backend.Requests("/graph/me/photos")[0].body.find(R"(name="image"; filename="tovrenix.png")"),
              std::string::npos);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
