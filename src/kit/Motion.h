#pragma once

#include <string_view>

#include "engine/scene/Node.h"

/// The ways in which things on a screen move. Delays are in seconds.
namespace Tovrenix::Melodrift::Motion {

/// Fades in while gliding to its place from `from`.
void SlideIn(Node& node, float delay = 0, Vec2 from = {0, 80});
/// Springs from nothing to its size.
void PopIn(Node& node, float delay = 0);
/// Swells and settles once.
void Punch(Node& node, float size = 1.25f);
/// Swells and shrinks until the tween is killed.
Tween Pulse(Node& node, float size = 1.06f, float seconds = 0.7f);

/// Fades a node in, or out and then inactive. A later call takes over in mid-fade.
void SetShown(Node& node, bool shown);
/// Fades one node out and another in.
void FadeOver(Node& from, Node& to);

/// A burst of confetti from the middle of a node of a screen, drawn above that screen and under
/// whatever opens later. It outlives the screen.
void Celebrate(const Node& at);
/// Sends pictures from one point of the canvas to another, above everything, so they outlive the
/// screen that sent them. Guard `onArrive` with its owner.
void FlyRewards(std::string_view artName, int count, Vec2 from, Vec2 to, std::function<void()> onArrive = {});

}  // namespace Tovrenix::Melodrift::Motion
