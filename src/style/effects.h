// The house look's small motions and celebrations. Those that greet or nudge run in real time, so they also
// work on a paused game.
#pragma once

#include <vector>

#include "engine/tween.h"
#include "style/palette.h"

namespace dozen::style {

/// Grows from nothing to its present scale.
Tween PopIn(Node& node, float delay = 0);
/// Fades in while growing a little: how a page or a dialog's card arrives.
Tween EaseIn(Node& node);
/// The reverse. It leaves the node unseen at its own scale, ready to ease in again.
Tween EaseOut(Node& node, float seconds = 0.18f);
/// Swells and settles on `restScale`, to show that a value has changed.
Tween Bump(Node& node, float restScale = 1);
/// Rocks from side to side and comes to rest upright, to say no.
Tween Wobble(Node& node);
/// Breathes until it is killed, to draw the eye.
Tween Pulse(Node& node, float amount = 0.06f);

/// Sparks that fly about `radius` from `position`, in the units of `parent`, and clean up after themselves.
Node& Sparks(Node& parent, Vec2 position, Color color, float radius);
/// Confetti over the whole screen, in front of dialogs.
Node& Confetti();

/// A hand, `height` tall, whose fingertip is the node's position.
Node& Hand(Node& node, float height = 170);
/// Has a hand show a gesture over and over: a tap for one point, a drag through several.
Tween Demonstrate(Node& hand, std::vector<Vec2> points, float seconds = 1);

}  // namespace dozen::style
