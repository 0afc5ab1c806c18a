/*
 * Places and slides whole panels by their own width, and fades a black mask in before a scene
 * loads or out after it has.
 */
#include "games/shikaku/play/transitions.h"

#include "engine/scenes.h"
#include "style/screens.h"

namespace dozen::shikaku {
namespace {

constexpr float kSlideSeconds = 1;
constexpr float kFadeSeconds = 1;

// A panel 1080 units wide rests at x = -1080 on the left, 0 in view and 1080 on the right.
Vec2 RestOf(const Node& panel, Side side) { return {static_cast<int>(side) * panel.Size().x, 0}; }

}  // namespace

void Put(Node& panel, Side side) { panel.SetPosition(RestOf(panel, side)); }

Tween Slide(Node& panel, Side side) {
  tween::KillAll(panel);
  return tween::MoveTo(panel, RestOf(panel, side), kSlideSeconds).SetEase(Ease::OutBounce);
}

void Fade::OnAttach() {
  mask_ = style::DesignCanvas(node().AddChild("mask")).SetOrder(Order::kFader).SetActive(false);
  mask_->Add<Panel>(kBlack);
}

void Fade::ToBlackAndLoad(const char* scene) {
  // The mask is active during FromBlack too, so a request within that first second is dropped.
  if (mask_->IsActiveSelf()) return;
  mask_->SetActive(true).SetBlocksInput().SetAlpha(0);
  // The pointer is read only when the fade ends, so `scene` must still be valid a second later, as
  // a constant is.
  tween::FadeTo(*mask_, 1, kFadeSeconds).OnComplete([scene] { Scenes::Load(scene); });
}

void Fade::FromBlack() {
  mask_->SetActive(true).SetAlpha(1);
  tween::FadeTo(*mask_, 0, kFadeSeconds).OnComplete([this] { mask_->SetActive(false); });
}

}  // namespace dozen::shikaku
