#include "services/page.h"

#include "engine/camera.h"
#include "engine/input.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen {

bool Page::AnyOpen() { return FindComponent<Page>() != nullptr; }

void Page::OnStart() { style::EaseIn(node()); }

void Page::OnUpdate() {
  if (!Input::KeyDown(Key::Back) || IsCovered()) return;
  if (Input::TakeKey(Key::Back) && !closing_) OnBackKey();
}

// The page's shade fills the screen, so anything else that the pointer would hit lies in front of it.
bool Page::IsCovered() const {
  const Node* front = Input::HitAt(Screen::Size() / 2.f).target;
  return front && !front->IsWithin(node());
}

void Page::CloseAfter(float seconds) {
  if (closing_) return;
  closing_ = true;
  // The shade stays in the pointer's way until the page has gone.
  for (Node* child : node().Children()) child->SetInteractable(child->Name() == "Shade");
  style::EaseOut(node(), seconds);
  StartRoutine(Leave(seconds));
}

Routine Page::Leave(float seconds) {
  co_await RealSeconds(seconds);
  node().Destroy();
}

Node& DressPage(Node& root, std::string cardName, Vec2 size, std::string title) {
  style::DesignCanvas(root).SetOrder(Order::kPage);
  style::Shade(root.AddChild("Shade"));
  return style::DialogCard(root.AddChild(std::move(cardName)), size, std::move(title));
}

}  // namespace dozen
