/*
 * Shows queued messages one at a time. `ShowOldestToast` starts `Show` if nothing is up; `Show`
 * waits out the message's time and hands over to `MakeWayForNext`, which takes the box away and
 * tries the queue again. `Hide` cuts the wait short and joins the same path.
 */
#include "kit/toast.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/easing.h"
#include "kit/options.h"
#include "style/screens.h"

namespace dozen::kit {
namespace {

// The box is laid out in the units of a canvas 540 wide.
constexpr float kScale = 2;
constexpr float kPadding = 30;
constexpr float kWidestText = 460;
constexpr float kRestY = 330;

}  // namespace

void Toast::ShowMessage(std::string msg, float time) {
  Toast& toast = *instance();
  toast.queue_.push_back({std::move(msg), time});
  toast.ShowOldestToast();
}

void Toast::Hide() {
  // `showing_` covers the message's own time but not its departure, so a second call cannot start
  // another `MakeWayForNext`.
  if (!showing_.IsRunning()) return;
  showing_.Stop();
  StartRoutine(MakeWayForNext());
}

void Toast::OnCreate() {
  BecomeInstance();
  SetChildrenActive(false);
}

void Toast::ShowOldestToast() {
  // `isShowing_` stays true until the last message has gone; one queued meanwhile is picked up by
  // `MakeWayForNext`.
  if (isShowing_ || queue_.empty()) return;
  AToast toast = std::move(queue_.front());
  queue_.pop_front();
  isShowing_ = true;
  showing_ = StartRoutine(Show(std::move(toast)));
}

Routine Toast::Show(AToast toast) {
  Text& label = messageTransform->Get<Text>();
  label.text = toast.msg;
  // With animation on, `SetShown` just drives the animator, so the children must be made active
  // here.
  SetChildrenActive(true);
  SetShown(true);
  if (Options().toast.resizesNextFrame) co_await NextFrame();
  // A text 200 wide gets a box of 230; one of 600 is held to 460 and gets 490.
  const float width = std::min(label.PreferredSize().x, kWidestText) + kPadding;
  backgroundTransform->SetSize({width, backgroundTransform->Size().y});
  co_await Seconds(toast.time);
  StartRoutine(MakeWayForNext());
}

Routine Toast::MakeWayForNext() {
  SetShown(false);
  // Leaves time for the "Out" state, which takes 0.3 s, before the children are switched off.
  co_await Seconds(Options().toast.hideDelay);
  SetChildrenActive(false);
  // Must come before the next call, which would otherwise return at once.
  isShowing_ = false;
  ShowOldestToast();
}

void Toast::SetShown(bool shown) {
  if (Options().toast.animated) {
    node().Get<Animator>().SetBool("show", shown);
  } else {
    SetChildrenActive(shown);
  }
  onShown.Emit(shown);
}

void Toast::SetChildrenActive(bool active) {
  for (Node* child : node().Children()) child->SetActive(active);
}

void BuildToast(Node& root) {
  style::DesignCanvas(root).SetOrder(Order::kToast).SetInteractable(false);
  Node& box = root.AddChild("Background")
                  .AnchorAt(Anchor::kBottom, {0, kRestY})
                  .SetSize({kPadding, 54})
                  .SetScale(kScale);
  box.Add<Panel>(style::kText, 16);
  Node& message = box.AddChild("Message").SetSize({kWidestText, 0});
  // Divided because the box is scaled up by `kScale`; the text ends up at the usual body size.
  style::Label(message, "", style::kBodyType / kScale, style::kInk);

  // Fades and lifts the box together: 0 is invisible and 40 below the resting place, 0.5 is half
  // opaque at 310, 1 is fully shown at 330.
  const auto pose = [&box](float shown) { box.SetAlpha(shown).SetY(kRestY - 40 * (1 - shown)); };
  root.Add<Animator>()
      .AddState({"Idle"})
      .AddState({"In", 0.2f, [pose](float t) { pose(Eased(Ease::OutCubic, t)); }})
      .AddState({"Out", 0.3f, [pose](float t) { pose(1 - t); }})
      .OnBool("show", "In", "Out");

  auto& toast = root.Add<Toast>();
  toast.backgroundTransform = box;
  toast.messageTransform = message;
}

}  // namespace dozen::kit
