/*
 * Runs a light around a teleport's lamps by elapsed time and gives each pair of teleports its
 * colours and mark, chosen by the colour of the level entry.
 */
#include "games/kelvaro/play/teleport.h"

#include "engine/clock.h"
#include "games/kelvaro/rules/design.h"

namespace dozen::Kelvaro {
namespace {

constexpr float kShakeSwell = 1.2f;

}  // namespace

void TeleportBehaviour::SetColors(Rgba normal, Rgba pressed) {
  ColorNormal = normal;
  ColorPressed = pressed;
  for (Image* lamp : animSprites) lamp->color = ToColor(normal);
  for (Image* stroke : strokeSprites) stroke->color = ToColor(normal);
}

void TeleportBehaviour::Shake() {
  // The second loop returns to the scale at which the tween began, so a running shake is finished
  // first; starting from a swollen ring would leave it swollen.
  shake_.Finish();
  shake_ = tween::ScaleTo(node(), kShakeSwell, shakeTime).SetLoops(2, LoopKind::PingPong);
}

void TeleportBehaviour::OnUpdate() {
  runningFor_ += Time::Delta();
  if (runningFor_ < 0 || animSprites.empty()) return;
  // With six lamps and 0.14 s each, 0.9 s gives 6, which wraps to lamp 0. The check above keeps
  // out a negative time, which marks a rest, and a division by zero lamps.
  const std::size_t lit = static_cast<std::size_t>(runningFor_ / flashTime) % animSprites.size();
  for (std::size_t lamp = 0; lamp < animSprites.size(); ++lamp) {
    animSprites[lamp]->color = ToColor(lamp == lit ? ColorPressed : ColorNormal);
  }
}

void Teleport::Dress(const SquareBlocks& entry) {
  constexpr EditorSettingsInstaller kEditor;
  if (NearlyEqual(entry.color, kEditor.normalTeleport1)) {
    teleportBehav->SetColors(kEditor.normalTeleport1, kEditor.pressedTeleport1);
    mark->SetSprite("Shapes/mark_moon");
  } else if (NearlyEqual(entry.color, kEditor.normalTeleport2)) {
    teleportBehav->SetColors(kEditor.normalTeleport2, kEditor.pressedTeleport2);
    mark->SetSprite("Shapes/mark_diamond");
  }
}

void Teleport::ChangeTransparency(float alpha, float duration) {
  teleportBehav->Rest(duration);
  FadeTo(alpha, duration);
}

}  // namespace dozen::Kelvaro
