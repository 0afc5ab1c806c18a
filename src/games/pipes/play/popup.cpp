/*
 * Builds a hidden dialog under a node and drives it through the states Closed, Open, Opened and
 * Close. A request flips isOpen_ at once and the animator catches up; isPlaying reports the gap
 * between the two, and further requests and the back key are ignored until it closes.
 */
#include "games/pipes/play/popup.h"

#include <algorithm>

#include "engine/easing.h"
#include "engine/input.h"
#include "games/pipes/play/content.h"
#include "style/screens.h"

namespace dozen::Plumber::MS {

Popup& Popup::Dress(Node& node, Vec2 size, std::string title) {
  Node& view = style::DesignCanvas(node).SetOrder(Order::kDialog).AddChild("View").SetActive(false);
  style::Shade(view.AddChild("Shade"));
  Node& card = style::DialogCard(view.AddChild("Content"), size, std::move(title));

  // Shared by both animations. It switches the view back on after Closed and blocks presses until
  // Opened allows them. Halfway through Close, t = 0.5 gives alpha 0.5 and a scale of 0.86 + 0.14
  // * 0.75 = 0.965.
  const auto pose = [&view, &card](float shown, float grown) {
    view.SetActive(true).SetAlpha(shown);
    card.SetScale(Lerp(0.86f, 1.f, grown)).SetInteractable(false);
  };
  auto& popup = node.Add<Popup>();
  popup.card_ = card;
  popup.animator_ =
      node.Add<Animator>()
          .AddState({"Closed", 0, [&view](float) { view.SetActive(false); }})
          .AddState({"Open", 0.25f,
                     [pose](float t) { pose(Eased(Ease::OutCubic, t), Eased(Ease::OutBack, t)); }, "Opened"})
          .AddState({"Opened", 0, [&card](float) { card.SetInteractable(true); }})
          .AddState({"Close", 0.18f, [pose](float t) { pose(1 - t, 1 - t * t); }, "Closed"});
  return popup;
}

void Popup::Open() {
  if (isOpen_ || isPlaying()) return;
  isOpen_ = true;
  animator_->Play("Open");
  onOpen.Emit();
}

void Popup::Close() {
  if (!isOpen_ || isPlaying()) return;
  isOpen_ = false;
  animator_->Play("Close");
  onClose.Emit();
}

bool Popup::IsBehindAnother() const {
  const std::vector<Node*>& siblings = node().Parent()->Children();
  // Only siblings after this one count as in front.
  return std::any_of(siblings.begin() + node().SiblingIndex() + 1, siblings.end(), [](const Node* sibling) {
    const Popup* other = sibling->TryGet<Popup>();
    return other && other->IsSeen();
  });
}

void Popup::OnUpdate() {
  // The key is asked for last, so a popup that is closed, moving or covered leaves it alone.
  if (!isOpen_ || isPlaying() || !closeOnEsc || IsBehindAnother() || !Input::TakeKey(Key::Back)) return;
  PlayBackButton();
  Close();
}

}  // namespace dozen::Plumber::MS
