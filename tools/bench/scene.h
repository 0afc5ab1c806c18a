// The scenes that dozen-bench measures. A game adds its busiest scene and its largest level list with one
// file in scenes/, which the build finds by itself:
//
//   #include "tools/bench/scene.h"
//
//   namespace dozen::bench {
//   namespace {
//
//   const Registration kPlay({
//       .name = "example/play",
//       .preferences = {{"unlockedLevel", 200}},
//       .reach = [](Driver& player) { TapThrough(player, {"ExampleTile", "Play", "Level200"}); },
//       .keepBusy = [](Driver& player, int frame) { DragToAndFro(player, frame, {300, 900}, {700, 900}); },
//   });
//
//   }  // namespace
//   }  // namespace dozen::bench
//
// `dozen-bench --only example` then measures every scene whose name starts so.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tools/drive/driver.h"

namespace dozen::bench {

/// The screen is 1080 by 1920, the language English, and the hub's opening notices have been seen.
struct Scene {
  /// "game/screen".
  std::string name;
  /// Stored once, before the app starts.
  decltype(DriverOptions::preferences) preferences;
  /// From the hub to the scene. The round trips load the hub and call this again and again in one run, so it
  /// must also work on a later visit.
  std::function<void(Driver&)> reach;
  /// Optional. Called some hundred times with `frame` counting from 0, it gives one frame's input and must
  /// stay in the scene. The frames that its input runs are measured; if it runs none, one is run after it.
  std::function<void(Driver&, int frame)> keepBusy;
  /// What moves by itself, in a scene that is never still. Its idle cost is then shown but not judged.
  std::string alwaysMoving;
};

/// Made at namespace scope, it adds a scene to the bench.
struct Registration {
  explicit Registration(Scene scene);
};

/// In the order of their names.
const std::vector<Scene>& AllScenes();

/// Taps each node in turn as soon as it can be tapped, and lets the screen settle after each.
void TapThrough(Driver& player, std::initializer_list<std::string_view> paths);

/// For `keepBusy`: presses at `from`, then moves to `to` and back once a second without letting go.
void DragToAndFro(Driver& player, int frame, Vec2 from, Vec2 to);

}  // namespace dozen::bench
