/*
 * Keeps the list of scenes, which `Registration` objects fill before `main` runs, and supplies the
 * scripted input that the scenes share.
 */
#include "tools/bench/scene.h"

#include <algorithm>
#include <cmath>

namespace dozen::bench {
namespace {

constexpr double kSettleSeconds = 1;
constexpr double kPatienceSeconds = 10;
constexpr double kGlanceSeconds = 0.25;
constexpr int kStrokeFrames = 30;

std::vector<Scene>& Registered() {
  // Built on first use, so it is ready whichever file's registration is initialised first.
  static std::vector<Scene> scenes;
  return scenes;
}

}  // namespace

Registration::Registration(Scene scene) {
  const auto place = std::ranges::upper_bound(Registered(), scene.name, {}, &Scene::name);
  Registered().insert(place, std::move(scene));
}

const std::vector<Scene>& AllScenes() { return Registered(); }

void TapThrough(Driver& player, std::initializer_list<std::string_view> paths) {
  for (const std::string_view path : paths) {
    for (double waited = 0; waited < kPatienceSeconds && !player.CanTap(path); waited += kGlanceSeconds) {
      player.Wait(kGlanceSeconds);
    }
    // After ten seconds without a tappable node this still taps, and `Tap` throws with the reason.
    player.Tap(path);
    player.Wait(kSettleSeconds);
  }
}

void DragToAndFro(Driver& player, int frame, Vec2 from, Vec2 to) {
  if (frame == 0) return player.Down(from);
  // Counts 30 down to 0 and up again: frame 1 gives 29, close to `from`; frame 30 gives 0, at
  // `to`; frame 60 gives 30, back at `from`.
  const int framesFromEnd = std::abs(frame % (2 * kStrokeFrames) - kStrokeFrames);
  player.Move(Lerp(to, from, static_cast<float>(framesFromEnd) / kStrokeFrames));
}

}  // namespace dozen::bench
