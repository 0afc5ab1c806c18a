/*
 * Reads the keys and touches that `inputType` admits on each frame and passes them to the falling
 * piece's controller, doing nothing when there is none. Steering opens when the game announces a
 * new piece and closes when the player sends it down. A touch is remembered by finger when it
 * begins and judged as a tap or a swipe only when it ends.
 */
#include "games/stackwell/play/player_input_manager.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/clock.h"
#include "engine/device.h"
#include "platform/files.h"

namespace dozen::Stackwell {
namespace {

struct Screenshots {
  int taken = 0;
};

}  // namespace

void PlayerInputManager::OnCreate() {
  game->onSpawned.Connect(*this, [this] { isActive_ = true; });
}

void PlayerInputManager::OnUpdate() {
  if (Input::KeyDown(Key::Space)) TakeScreenshot();
  if (ReadsKeys() && Input::KeyDown(Key::P)) GoBack();
  // Open presses are forgotten here, so a gesture begun before a pause or a drop cannot steer
  // afterwards.
  if (!isActive_ || Time::Scale() == 0) return presses_.clear();

  if (ReadsKeys()) KeyboardInput();
  for (const Touch& touch : Input::Touches()) {
    if (inputType == InputMethod::TouchInput || (inputType == InputMethod::MouseInput && touch.finger == 0))
      Follow(touch);
  }
}

ShapeMovementController* PlayerInputManager::Falling() const {
  return game->movementController ? &*game->movementController : nullptr;
}

void PlayerInputManager::Turn(bool isCw) const {
  if (ShapeMovementController* piece = Falling()) piece->RotateClockWise(isCw);
}

void PlayerInputManager::Move(int direction) const {
  if (ShapeMovementController* piece = Falling()) piece->MoveHorizontal(direction);
}

void PlayerInputManager::DownButtonInput() {
  ShapeMovementController* piece = Falling();
  if (!piece) return;
  isActive_ = false;
  piece->InstantFall();
}

void PlayerInputManager::GoBack() { ui->PauseByPlayer(); }

void PlayerInputManager::KeyboardInput() {
  if (Input::KeyDown(Key::A) || Input::KeyDown(Key::Up)) {
    Turn(false);
  } else if (Input::KeyDown(Key::D)) {
    Turn(true);
  }
  if (Input::KeyDown(Key::Left)) {
    LeftButtonInput();
  } else if (Input::KeyDown(Key::Right)) {
    RightButtonInput();
  } else if (Input::KeyDown(Key::Down)) {
    DownButtonInput();
  }
}

void PlayerInputManager::Follow(const Touch& touch) {
  // A press that begins over the interface is not remembered, so its release finds no entry below
  // and does nothing.
  if (touch.began && !touch.overUi) presses_[touch.finger] = {touch.position, Time::Now()};
  if (!touch.ended) return;
  const auto entry = presses_.extract(touch.finger);
  // A gesture cut short by a lost focus or a pause is neither a tap nor a swipe.
  if (!entry || touch.cancelled) return;

  const Press& press = entry.mapped();
  if (Time::Now() - press.time > tapInterval) return Swipe(touch.position - press.position);
  // The left half passes false and the right half true. On a screen 1081 wide the middle is
  // floored from 540.5 to 540, so a tap at 540 counts as right.
  Turn(press.position.x >= std::floor(Screen::Size().x / 2));
}

// The direction must lie within 30° of an axis, as the sine of 30° is 0.5. A movement of (3, 1)
// becomes about (0.95, 0.32) and moves right; (1, 1) becomes (0.71, 0.71) and does nothing, as
// does a swipe straight up.
void PlayerInputManager::Swipe(Vec2 movement) {
  constexpr float kMostAskew = 0.5f;
  // A zero vector has no direction, and normalizing it would divide by zero.
  if (movement == Vec2{}) return;
  const Vec2 direction = glm::normalize(movement);
  if (std::abs(direction.y) < kMostAskew) Move(direction.x < 0 ? -1 : 1);
  if (direction.y < 0 && std::abs(direction.x) < kMostAskew) DownButtonInput();
}

void PlayerInputManager::TakeScreenshot() {
  platform::DataFolder& data = Device::Current().data;
  int& taken = Static<Screenshots>().taken;
  // Each run counts from 1, past the pictures that earlier runs saved.
  std::string name;
  do {
    name = fmt::format("ScreenShots/{}.png", ++taken);
  } while (data.Exists(name));
  data.Write(name, platform::EncodePng(Screen::Capture()));
}

}  // namespace dozen::Stackwell
