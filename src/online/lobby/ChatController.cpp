/*
 * Builds a chat button and a frame of emoji that scales open and shut. One flag, `shown`, drives
 * it: OnShowChat flips the flag and both the button and a sent emoji go through it. Tapping an
 * emoji sends its name to the server; nothing is drawn here for the sent message.
 */
#include "online/lobby/ChatController.h"

#include "core/GenericObjectPool.h"
#include "kit/Kit.h"
#include "online/connection/RkNetworkManager.h"
#include "online/lobby/ChatIcon.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int Columns = 6;
constexpr float RowHeight = 148;
constexpr float Padding = 28;

}  // namespace

ChatController::ChatController()
    : frame(Add<Card>(Place::BottomBand(2 * (RowHeight + Padding), Theme::SmallButtonHeight + Theme::Gap),
                      Theme::Sheet)),
      chatContent(frame.AddInactive<Grid>(Place::TopBand(0, Padding, Padding), Columns, RowHeight)) {
    frame.outline = Theme::BrightGlass;
    frame.outlineWidth = 4;
    frame.origin = {0.5f, 1};
    // Closed at first, to agree with `shown`. The frame's height, 2 * (148 + 28) = 352, holds the
    // 12 icons as two rows of six with padding above and below.
    frame.scale = {};
    auto& button = Add<PillButton>(Place::Bottom({440, Theme::SmallButtonHeight}), "chat",
                                   PillButton::Kind::Accent, Text::Key("battle_chat"));
    button.SetArt("emoji/e1");
    button.onClick.Connect(this, &ChatController::OnShowChat);
}

void ChatController::OnStart() {
    for (int number = 1; number <= iconNumber; ++number) {
        ChatIcon& icon = GenericObjectPool::Instance().Spawn<ChatIcon>(chatContent);
        // SetEmoji also sets the node's name, which SendEmoj later sends as the message.
        icon.SetEmoji("e" + std::to_string(number));
        icon.touchable = true;
        icon.onClick.Connect(*this, [this, &icon] { SendEmoj(icon); });
    }
}

void ChatController::OnShowChat() {
    shown = !shown;
    frame.touchable = shown;
    chatContent.SetActive(false);
    // The icons stay hidden while the frame scales. The callback reads `shown` when the scaling
    // ends, not when it begins.
    frame.ScaleTo(shown ? 1 : 0, Theme::Quick).OnComplete([this] { chatContent.SetActive(shown); });
}

void ChatController::SendEmoj(const Node& icon) {
    // The ";" ends each name, as ChatBubble expects when it splits the content.
    RkNetworkManager::SendRequestToServer<ResponseChatRoom>(RequestChatRoom(icon.name + ";"));
    OnShowChat();
}

}  // namespace Tovrenix::Melodrift
