// The measurements. Each needs a process of its own, so that it starts cold and its memory is its own.
#pragma once

#include <vector>

#include "tools/bench/scene.h"
#include "tools/bench/table.h"

namespace dozen::bench {

/// From starting the real program to the hub's first frame, for a returning player: the best of several tries
/// by the clock, in turns with the bare program.
std::vector<Figure> MeasureLaunch();

/// - Whole frame: processor time of all threads while the scene is kept busy, in turns with the bare program
///   drawing the same quads.
/// - Extra memory: the peak from launch onwards, less the bare program's.
/// - Update: processor time of the same frames without their drawing.
/// - Scene change: the slowest frame, drawing included, on the first way there and back.
/// - Still screen: processor time in the desktop's frame loop, with no input.
std::vector<Figure> MeasureScene(const Scene& scene);

/// Resident memory before and after many trips from the hub to each scene in turn and back.
std::vector<Figure> MeasureRoundTrips(const std::vector<Scene>& scenes);

/// Measures nothing: goes to the scene and keeps it busy for a moment, twice, as `MeasureScene` and the round
/// trips would. Throws when the scene cannot be reached or is left.
void TryScene(const Scene& scene);
/// One round of the round trips, with every scene's preferences.
void TryRoundTrip(const std::vector<Scene>& scenes);

}  // namespace dozen::bench
