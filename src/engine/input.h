// The pointer and the keys: as events sent to the node that is hit, and as state that any component can read.
// Positions are on the screen, from its lower left corner. The mouse is finger 0.
#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"
#include "platform/events.h"

namespace dozen {

struct PointerEvent {
  int finger = 0;
  Vec2 position{};
  Vec2 pressPosition{};
  Vec2 delta{};  ///< Since the previous event of this gesture.
  /// The gesture ends with no release: the window lost focus, the app paused, or a window came up over the
  /// node that it holds. Whatever the gesture carried goes back to where it was.
  bool cancelled = false;
};

// A component that also derives from a handler below makes its node's rectangle a target. An event goes to
// the frontmost target under the pointer or, when that has no such handler, to its nearest ancestor that has.

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  /// A handler that refuses still keeps the press from what lies behind it.
  virtual bool AcceptsPress() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  /// On release, `cancelled` when the gesture ends with none, or as soon as another node takes the gesture
  /// over as a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After a release over the same node, unless the gesture became a drag.
  virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// Once the pointer has left the spot where it went down. `OnDrag` follows at once.
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  /// On release, and `cancelled` when the gesture ends with none.
  virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(float notches) = 0;
};

/// A finger during this frame. A very quick tap both begins and ends in one frame.
struct Touch {
  int finger = 0;
  Vec2 position{};
  Vec2 delta{};
  bool began = false;
  bool ended = false;
  bool cancelled = false;  ///< It ended with no release, as a `PointerEvent` may.
  bool overUi = false;     ///< It went down on a target.
};

namespace Input {

bool KeyDown(Key key);
bool KeyHeld(Key key);
bool KeyUp(Key key);
/// `KeyDown`, after which nobody else sees this press: one press, one action.
bool TakeKey(Key key);

/// Oldest first.
const std::vector<Touch>& Touches();

// The oldest finger, or the mouse.
bool PointerDown();
bool PointerHeld();
bool PointerUp();
/// `PointerUp`, with no release: what the finger was doing must come to nothing.
bool PointerCancelled();
Vec2 PointerPosition();
bool PointerOverUi();

/// Switches events to handlers off or on; the next scene starts with them on.
void SetEventsEnabled(bool enabled);

/// While `sheet` lives, only it and its descendants get events, the state above reads as idle, and the back
/// key calls `onBack`. Fingers and keys that were down are let go, with no click.
void SetModal(Node& sheet, std::function<void()> onBack);

/// Whether a window lies over `node`: a node that blocks the pointer over the whole screen, in front of it
/// and not its own. A gesture on a node that becomes covered is cancelled; a clock stands still. It is
/// looked at as each frame begins.
bool IsCovered(const Node& node);

/// Who would get a press at `position`.
struct Hit {
  Node* target = nullptr;
  Node* presses = nullptr;  ///< Null as well when the handler refuses.
  Node* drags = nullptr;
};
Hit HitAt(Vec2 position);

}  // namespace Input
}  // namespace dozen
