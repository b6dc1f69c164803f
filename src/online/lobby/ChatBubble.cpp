/*
 * Turns a chat message into a row of pooled emoji icons, sizes the bubble to fit them, and runs a
 * routine that pops it in, waits and shrinks it away. A new message replaces the one on view and
 * restarts the wait.
 */
#include "online/lobby/ChatBubble.h"

#include <algorithm>

#include "core/GenericObjectPool.h"
#include "engine/base/Strings.h"
#include "kit/Motion.h"
#include "kit/Theme.h"
#include "online/lobby/ChatIcon.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float ShownSeconds = 2.6f;
constexpr float Padding = 14;
constexpr float WidestRow = 420;
/// More would be specks.
constexpr std::size_t MostIcons = 16;

}  // namespace

ChatBubble::ChatBubble() : Panel(Theme::White, Round), gridObj(Add(Place::Fill(Padding))) {
    name = "bubble";
    origin = {0, 1};
    Add<Panel>(Place::BottomLeft({30, 30}, {-6, -6}), Theme::White, Round);
}

void ChatBubble::Show(const std::string& content) {
    if (content.empty()) return;
    GenericObjectPool& pool = GenericObjectPool::Instance();
    pool.CreatePool<ChatIcon>(0);
    // The exchange empties `icons` as the old ones go back to the pool, so the loop below places
    // its first icon at 0.
    for (Node* icon : std::exchange(icons, {})) pool.Recycle(*icon);

    std::vector<std::string> names = Strings::Split(content, ';');
    std::erase(names, "");
    names.resize(std::min(names.size(), MostIcons));
    // Content such as ";" leaves no names; counting at least one avoids a division by zero.
    const float count = std::max<float>(1, names.size());
    // Icons are 122 high at most (150 less twice 14) and shrink once the row would pass 420. Three
    // stay at 122, giving a width of 394; four become 105, giving 448.
    const float side = std::min(Height - 2 * Padding, WidestRow / count);
    place.size.x = count * side + 2 * Padding;
    for (const std::string& emoji : names) {
        ChatIcon& icon = pool.Spawn<ChatIcon>(gridObj, Place::Left({side, side}, {icons.size() * side, 0}));
        icon.SetEmoji(emoji);
        icon.touchable = false;
        icons.push_back(&icon);
    }

    SetActive(true);
    // Without this, the previous message's routine would hide the new one too early.
    chatAnm.Stop();
    chatAnm = StartRoutine(Linger());
}

Routine ChatBubble::Linger() {
    Motion::PopIn(*this);
    co_await Seconds(ShownSeconds);
    ScaleTo(0, Theme::Quick);
    co_await Seconds(Theme::Quick);
    SetActive(false);
}

}  // namespace Tovrenix::Melodrift
