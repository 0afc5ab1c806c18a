/*
 * Turns queued platform events into handler calls on nodes and into state that others can poll.
 * `DispatchInput` resets what lasts one frame, cancels gestures that a modal sheet or a covering
 * window has taken over, then handles the queue in order. A finger going down is matched to nodes
 * by `HitAt` and kept as a `Gesture` until `EndGesture`, while a `Touch` records the same finger
 * for polling. Keys go only to the polled sets, apart from the back key of a modal sheet.
 */
#include "engine/input.h"

#include <algorithm>
#include <bitset>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/internal/flattener.h"
#include "engine/internal/frame_steps.h"
#include "engine/statics.h"

namespace dozen {
namespace {

using platform::PointerInput;

/// How far a finger moves, in screen widths, before its press becomes a drag.
constexpr float kDragThreshold = 0.012f;

using KeySet = std::bitset<static_cast<std::size_t>(Key::Z) + 1>;

/// One finger's dealings with the nodes that it went down on.
struct Gesture {
  PointerEvent event;
  Ref<Node> target;  ///< What it went down on, which need not handle it.
  // Told of the press, release and click. Emptied when a drag begins on another node.
  Ref<Node> presses;
  // Emptied if another finger is already dragging this node.
  Ref<Node> drags;
  bool dragging = false;
};

struct InputState {
  std::vector<platform::Event> queue;
  // `down` and `up` last for one dispatch, `held` until the key lifts or a modal sheet takes over.
  KeySet down, held, up;
  std::vector<Touch> touches;
  std::vector<Gesture> gestures;
  Vec2 lastPosition{};
  bool eventsEnabled = true;
  Ref<Node> modal;
  std::function<void()> onModalBack;
  /// Lifted with no release, for those who poll to see in the next frame.
  std::vector<int> cancelledFingers;

  // The frontmost node that blocks the pointer over the whole screen, and all that lies in front of it, as
  // they were when frame `coverFrame` asked first.
  std::int64_t coverFrame = -1;
  Ref<Node> cover;
  std::vector<const Node*> inFrontOfCover;
};

InputState& State() { return Static<InputState>(); }

// The sets are sized by `Key::Z`, so no key may have a higher value.
std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

// Platform input counts y from the top, nodes from the bottom: on a screen 1920 high, 100 becomes
// 1820.
Vec2 OnScreen(float x, float yFromTop) { return {x, Screen::Size().y - yFromTop}; }

// An empty list for a null or destroyed node, so `Send` to one does nothing.
template <class Handler>
std::vector<Handler*> HandlersOf(const Node* node) {
  std::vector<Handler*> handlers;
  if (!node || node->IsDestroyed()) return handlers;
  for (const auto& component : node->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

template <class Handler>
bool Handles(const Node& node) {
  return !HandlersOf<Handler>(&node).empty();
}

// A node that blocks input is a target even with no handler, and so shields what lies behind it.
bool IsTarget(const Node& node) {
  return Flattener::BlocksInput(node) || Handles<PressHandler>(node) || Handles<DragHandler>(node) ||
         Handles<WheelHandler>(node);
}

// Climbs from the node to its ancestors. A press stops at a node that blocks input without
// handling presses, but drags and the wheel go on past it, so a list can still scroll from a plain
// card inside it.
template <class Handler>
Node* NearestHandling(Node* node) {
  for (; node && !Handles<Handler>(*node); node = node->Parent()) {
    if (std::is_same_v<Handler, PressHandler> && Flattener::BlocksInput(*node)) return nullptr;
  }
  return node;
}

template <class Handler>
void Send(const Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  for (Handler* handler : HandlersOf<Handler>(node)) detail::Guarded([&] { (handler->*method)(event); });
}

Touch* LiveTouch(int finger) {
  auto& touches = State().touches;
  const auto found =
      std::ranges::find_if(touches, [&](const Touch& t) { return t.finger == finger && !t.ended; });
  return found == touches.end() ? nullptr : &*found;
}

Gesture* GestureOf(int finger) {
  auto& gestures = State().gestures;
  const auto found =
      std::ranges::find_if(gestures, [&](const Gesture& g) { return g.event.finger == finger; });
  return found == gestures.end() ? nullptr : &*found;
}

void MoveFinger(int finger, Vec2 position) {
  // Adds up over a frame, while the event's own delta covers one move: moves of 3 and 4 in one
  // frame leave 7 here.
  if (Touch* touch = LiveTouch(finger)) touch->delta += position - std::exchange(touch->position, position);

  Gesture* gesture = GestureOf(finger);
  if (!gesture || position == gesture->event.position) return;
  PointerEvent& event = gesture->event;
  event.delta = position - std::exchange(event.position, position);
  if (!gesture->drags) return;

  if (!gesture->dragging) {
    // On a screen 1000 wide, the press becomes a drag after 12 units.
    if (glm::distance(position, event.pressPosition) < kDragThreshold * Screen::Size().x) return;
    // A node is dragged by one finger at a time.
    const auto holdsSameNode = [&](const Gesture& g) {
      return g.dragging && g.drags.Get() == gesture->drags.Get();
    };
    if (std::ranges::any_of(State().gestures, holdsSameNode)) {
      // This finger keeps its press, so it may still end in a click.
      gesture->drags = nullptr;
      return;
    }
    gesture->dragging = true;
    // The whole way since the press, so that the distance spent reaching the threshold is not lost
    // to the drag.
    event.delta = position - event.pressPosition;
    // The pressed node gets its release now and no click. When the same node takes both, the
    // release waits for the end of the gesture.
    if (gesture->presses.Get() != gesture->drags.Get()) {
      Send(std::exchange(gesture->presses, nullptr), &PressHandler::OnPointerUp, event);
    }
    Send(gesture->drags, &DragHandler::OnBeginDrag, event);
  }
  Send(gesture->drags, &DragHandler::OnDrag, event);
}

// Only `Release` can click. `Lost` is for a finger that goes down again with no lift seen in
// between, and `Cancel` also sets the event's `cancelled`.
enum class Ending { Release, Lost, Cancel };

void EndGesture(int finger, Ending ending) {
  const Gesture* found = GestureOf(finger);
  if (!found) return;
  // Copied and removed before any handler runs, so that handlers find the gesture already gone.
  Gesture gesture = *found;
  std::erase_if(State().gestures, [&](const Gesture& g) { return g.event.finger == finger; });
  gesture.event.cancelled = ending == Ending::Cancel;

  // Settled before `OnPointerUp` is sent, since that handler may move or remove nodes. The finger
  // may wander off and return, as long as no drag began.
  const bool clicks = ending == Ending::Release && !gesture.dragging && gesture.presses &&
                      Input::HitAt(gesture.event.position).presses == gesture.presses.Get();
  Send(gesture.presses, &PressHandler::OnPointerUp, gesture.event);
  if (clicks) Send(gesture.presses, &PressHandler::OnPointerClick, gesture.event);
  if (gesture.dragging) Send(gesture.drags, &DragHandler::OnEndDrag, gesture.event);
}

void LiftFinger(int finger, Ending ending) {
  if (Touch* touch = LiveTouch(finger)) {
    touch->ended = true;
    touch->cancelled = ending == Ending::Cancel;
  }
  EndGesture(finger, ending);
}

/// Lets go of whatever was being held when a modal sheet came up.
void YieldToModal() {
  InputState& state = State();
  if (!state.modal) return;
  for (Touch& touch : state.touches) {
    if (!touch.ended) touch.ended = touch.cancelled = true;
  }
  // Pollers see the held keys go up. The real release later changes nothing, as the key no longer
  // counts as held.
  state.up |= std::exchange(state.held, {});
  // A copy, because `EndGesture` erases from the list.
  for (const Gesture& gesture : std::vector(state.gestures)) {
    const Node* held = gesture.presses ? gesture.presses.Get() : gesture.drags.Get();
    if (held && !held->IsWithin(*state.modal)) EndGesture(gesture.event.finger, Ending::Cancel);
  }
}

// Measures what is left after clipping, with one unit to spare on each side for rounding.
bool CoversScreen(const PlacedNode& placed) {
  constexpr float kTolerance = 1;
  const Rect area = placed.toScreen.Bounds(placed.rect).Intersection(placed.clip);
  return glm::all(glm::lessThanEqual(area.min, Vec2(kTolerance))) &&
         glm::all(glm::greaterThanEqual(area.max, Screen::Size() - kTolerance));
}

void FindCover() {
  InputState& state = State();
  // The scene is searched at most once a frame, so a window that opens after the first question
  // counts from the next frame.
  if (state.coverFrame == Time::Frame()) return;
  state.coverFrame = Time::Frame();
  state.cover = nullptr;
  state.inFrontOfCover.clear();
  const std::vector<PlacedNode> backToFront = Flattener::Flatten(Flattener::Purpose::Pointing);
  for (auto each = backToFront.rbegin(); each != backToFront.rend(); ++each) {
    const PlacedNode& placed = *each;
    if (placed.interactable && Flattener::BlocksInput(*placed.node) && CoversScreen(placed)) {
      state.cover = *placed.node;
      return;
    }
    state.inFrontOfCover.push_back(placed.node);
  }
  // With no cover found, the list would hold every node and mean nothing.
  state.inFrontOfCover.clear();
}

/// Cancels every gesture that a window has come over. One that went down on no node is under any window.
void YieldToCover() {
  InputState& state = State();
  if (state.gestures.empty()) return;
  FindCover();
  if (!state.cover) return;
  for (const Gesture& gesture : std::vector(state.gestures)) {
    // The node that matters is the one that would get the next event: the dragged one, then the
    // pressed one, then whatever was hit.
    const Node* held = gesture.dragging  ? gesture.drags.Get()
                       : gesture.presses ? gesture.presses.Get()
                                         : gesture.target.Get();
    if (!held || Input::IsCovered(*held)) LiftFinger(gesture.event.finger, Ending::Cancel);
  }
}

void PutFingerDown(int finger, Vec2 position) {
  LiftFinger(finger, Ending::Lost);
  InputState& state = State();
  const Input::Hit hit = Input::HitAt(position);
  // Under a modal sheet, pollers are shown no new touches. The gesture below is still made, so the
  // sheet's own nodes work.
  if (!state.modal) {
    state.touches.push_back(
        {.finger = finger, .position = position, .began = true, .overUi = hit.target != nullptr});
  }
  const PointerEvent event{finger, position, position};
  // Stored before the handler runs, so that a handler that cancels input also ends this gesture.
  state.gestures.push_back({event, hit.target, hit.presses, hit.drags});
  Send(hit.presses, &PressHandler::OnPointerDown, event);
}

void Dispatch(const PointerInput& input) {
  const Vec2 position = OnScreen(input.x, input.y);
  State().lastPosition = position;
  if (input.phase == PointerInput::Phase::Down) return PutFingerDown(input.finger, position);
  // A lift carries a position too. Moving there first lets a drag reach its last point, and a jump
  // past the threshold counts as a drag and not a click.
  MoveFinger(input.finger, position);
  if (input.phase == PointerInput::Phase::Up) LiftFinger(input.finger, Ending::Release);
}

void Dispatch(const platform::WheelInput& input) {
  const Node* node = NearestHandling<WheelHandler>(Input::HitAt(OnScreen(input.x, input.y)).target);
  for (WheelHandler* handler : HandlersOf<WheelHandler>(node)) {
    detail::Guarded([&] { handler->OnWheel(input.notches); });
  }
}

void Dispatch(const platform::KeyInput& input) {
  InputState& state = State();
  if (input.down && state.modal) {
    const std::function<void()> onBack = state.onModalBack;  // It may set another sheet's in its place.
    if (input.key == Key::Back) detail::Guarded(onBack);
    return;
  }
  // Drops key repeats, and releases of keys that are not held.
  if (state.held[Bit(input.key)] == input.down) return;
  state.held[Bit(input.key)] = input.down;
  (input.down ? state.down : state.up)[Bit(input.key)] = true;
}

void Dispatch(platform::AppSignal) {}

}  // namespace

void detail::QueueInput(const platform::Event& event) { State().queue.push_back(event); }

void detail::DispatchInput() {
  InputState& state = State();
  state.down = state.up = {};
  // Touches that ended during the last dispatch have been visible for a frame by now. This must
  // come before the cancelled fingers are marked, or those would vanish unseen.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.ended; });
  for (Touch& touch : state.touches) {
    touch.began = false;
    touch.delta = {};
  }
  for (const int finger : std::exchange(state.cancelledFingers, {})) {
    if (Touch* touch = LiveTouch(finger)) touch->ended = touch->cancelled = true;
  }
  YieldToModal();
  YieldToCover();
  // The queue is emptied first, so events that handlers add wait for the next dispatch.
  for (const platform::Event& event : std::exchange(state.queue, {})) {
    std::visit([](const auto& input) { Dispatch(input); }, event);
    // Any event may have brought up a sheet, which must take over before the next one is handled.
    YieldToModal();
  }
}

// Nodes hear of the cancellation at once. Events still waiting are dropped, and the key releases
// are queued only after that, so they survive.
void detail::CancelInput() {
  InputState& state = State();
  state.queue.clear();
  while (!state.gestures.empty()) EndGesture(state.gestures.back().event.finger, Ending::Cancel);
  // Those who poll see the fingers and keys lift in the next frame.
  for (const Touch& touch : state.touches) {
    if (!touch.ended) state.cancelledFingers.push_back(touch.finger);
  }
  for (std::size_t key = 0; key < state.held.size(); ++key) {
    if (state.held[key]) state.queue.emplace_back(platform::KeyInput{static_cast<Key>(key), false});
  }
}

bool Input::KeyDown(Key key) { return State().down[Bit(key)]; }
// A key pressed and released within one frame still counts as held for that frame. `PointerHeld`
// treats a quick tap alike.
bool Input::KeyHeld(Key key) { return State().held[Bit(key)] || KeyDown(key); }
bool Input::KeyUp(Key key) { return State().up[Bit(key)]; }

// Uses up the press, so that whoever asks later in the frame does not act on it as well.
bool Input::TakeKey(Key key) {
  const bool wasDown = KeyDown(key);
  State().down[Bit(key)] = false;
  return wasDown;
}

const std::vector<Touch>& Input::Touches() { return State().touches; }

// The pointer is the oldest touch in the list. When it goes, the next finger takes its place.
bool Input::PointerDown() { return !Touches().empty() && Touches().front().began; }
bool Input::PointerHeld() {
  return !Touches().empty() && (Touches().front().began || !Touches().front().ended);
}
bool Input::PointerUp() { return !Touches().empty() && Touches().front().ended; }
bool Input::PointerCancelled() { return PointerUp() && Touches().front().cancelled; }
Vec2 Input::PointerPosition() {
  return Touches().empty() ? State().lastPosition : Touches().front().position;
}
bool Input::PointerOverUi() { return !Touches().empty() && Touches().front().overUi; }

void Input::SetEventsEnabled(bool enabled) { State().eventsEnabled = enabled; }

void Input::SetModal(Node& sheet, std::function<void()> onBack) {
  State().modal = sheet;
  State().onModalBack = std::move(onBack);
}

// False for the cover, what is inside it and what lies in front of it. With a cover up, a node
// that the flattener does not list counts as covered.
bool Input::IsCovered(const Node& node) {
  FindCover();
  const InputState& state = State();
  return state.cover && !node.IsWithin(*state.cover) &&
         std::ranges::find(state.inFrontOfCover, &node) == state.inFrontOfCover.end();
}

Input::Hit Input::HitAt(Vec2 position) {
  const InputState& state = State();
  // A modal sheet still gets input while events are switched off.
  if (!state.eventsEnabled && !state.modal) return {};

  std::vector<PlacedNode> frontToBack = Flattener::Flatten(Flattener::Purpose::Pointing);
  std::ranges::reverse(frontToBack);
  for (const PlacedNode& placed : frontToBack) {
    Node& node = *placed.node;
    if (!placed.interactable || !placed.IsUnder(position)) continue;
    if (state.modal && !node.IsWithin(*state.modal)) continue;
    if (!IsTarget(node)) continue;

    Node* presses = NearestHandling<PressHandler>(&node);
    // One accepting handler is enough. If none accepts, the node is still the target, so the press
    // does not fall through to what is behind.
    if (std::ranges::none_of(HandlersOf<PressHandler>(presses), &PressHandler::AcceptsPress))
      presses = nullptr;
    return {&node, presses, NearestHandling<DragHandler>(&node)};
  }
  return {};
}

}  // namespace dozen
