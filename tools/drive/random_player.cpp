/*
 * Plays random inputs through the driver: Act rolls for the kind of input, and the helpers roll
 * for places and variations. All rolls come from one generator, so adding, removing or reordering
 * one changes everything that follows for a given seed.
 */
#include "tools/drive/random_player.h"

#include <iterator>

#include "engine/camera.h"

namespace dozen {

Vec2 RandomPlayer::Anywhere() {
  const int x = Below(1000), y = Below(1000);
  return Screen::Size() * Vec2(x, y) / 1000.f;
}

Vec2 RandomPlayer::OnAControl(const Driver& driver) {
  std::vector<SeenObject> controls = driver.Tree();
  std::erase_if(controls, [](const SeenObject& object) { return !object.tappable; });
  // The test for empty also keeps Below from dividing by zero.
  return controls.empty() ? Anywhere() : controls[Below(static_cast<int>(controls.size()))].rect.Centre();
}

Vec2 RandomPlayer::Near(Vec2 pixel) {
  // From 5 to 34 hundredths of the screen's width: 54 to about 367 pixels at 1080.
  const float distance = Screen::Size().x * static_cast<float>(5 + Below(30)) / 100;
  return pixel + Direction(static_cast<float>(45 * Below(8))) * distance;
}

void RandomPlayer::UseTwoFingers(Driver& driver) {
  // Both places are chosen before the first press, which may change the tree.
  const Vec2 first = OnAControl(driver), second = OnAControl(driver);
  driver.Down(first, 0);
  driver.Down(second, 1);
  if (Below(2) == 0) driver.Move(Near(first), 0);
  if (Below(2) == 0) driver.Move(Near(second), 1);
  if (Below(8) == 0) driver.Press(Key::Back);
  const int liftedFirst = Below(2);
  driver.Up(liftedFirst);
  driver.Up(1 - liftedFirst);
}

void RandomPlayer::Act(Driver& driver) {
  constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space};
  const int roll = Below(100);
  // The bounds are cumulative: a roll of 75 fails "< 70" and passes "< 76", so two fingers have 6
  // chances in 100.
  if (roll < 28) {
    driver.Tap(OnAControl(driver));
  } else if (roll < 42) {
    driver.Tap(Anywhere());
  } else if (roll < 70) {
    const Vec2 from = Below(3) == 0 ? Anywhere() : OnAControl(driver);
    const Vec2 to = Below(3) == 0 ? Anywhere() : Near(from);
    driver.Drag(from, to, 1 + Below(12));
  } else if (roll < 76) {
    UseTwoFingers(driver);
  } else if (roll < 78) {
    const Vec2 pixel = Anywhere();
    driver.Wheel(pixel, static_cast<float>(Below(5) - 2));
  } else if (roll < 83) {
    driver.Press(kKeys[Below(std::size(kKeys))]);
  } else if (roll < 85) {
    driver.Press(Key::Back);
  } else if (roll < 87) {
    // Half of these trips interrupt the app in the middle of a touch.
    if (Below(2) == 0) driver.Down(OnAControl(driver));
    driver.Background();
    driver.Foreground(Below(3) == 0 ? Below(48) : 0);
  } else {
    driver.Wait(Below(90) * Driver::kFrameSeconds);
  }
}

}  // namespace dozen
