// What the player and the system tell the program.
#pragma once

#include <variant>

namespace dozen {

/// `Back` is Escape or the phone's back key. Letters follow `A` in alphabetical order.
// clang-format off
enum class Key {
  Back, Left, Right, Up, Down, Space,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

namespace platform {

/// A finger, or the left mouse button as finger 0. Positions are in screen units from the top left, whatever
/// the window's size. `Move` also comes for a mouse with no button down.
struct PointerInput {
  enum class Phase { Down, Move, Up };
  Phase phase;
  int finger;
  float x, y;
};

/// `notches` is positive when the wheel turns away from the player.
struct WheelInput {
  float x, y;
  float notches;
};

struct KeyInput {
  Key key;
  bool down;
};

/// `Exposed`: the window has lost its picture, or changed size, and must be drawn again.
enum class AppSignal { FocusLost, FocusGained, Paused, Resumed, Exposed, Quit };

using Event = std::variant<PointerInput, WheelInput, KeyInput, AppSignal>;

}  // namespace platform
}  // namespace dozen
