/*
 * Chooses the sentence once the figure is built: a notice if it has no ways, a lesson on the first
 * level of a world that has one, and otherwise no change. On the very first level a hand also
 * traces the solution, and its visibility is then settled anew on each frame.
 */
#include "games/oneline/play/guide.h"

#include "games/oneline/play/content.h"
#include "games/oneline/rules/grid_manager.h"
#include "style/basics.h"
#include "style/effects.h"

namespace dozen::OneLine {
namespace {

/// By world, in Chinese and English.
constexpr Translated kLessons[] = {
    {"一笔画完所有的线，每条只走一次。", "Trace every line once, in one stroke."},
    {"带箭头的线只能顺着箭头走。", "A line with an arrow goes one way only."},
    {"红色的双线要走两次。", "Trace a red double line twice."},
};

}  // namespace

void Guide::OnCreate() { figure->onBuilt.Connect(*this, &Guide::OnBuilt); }

void Guide::OnBuilt() {
  const auto [world, level] = Chosen();
  if (figure->drawing().ways().empty()) {
    sentence->text = Tr("这一关无法加载。", "This level could not be loaded.");
  } else if (level == 1 && world <= std::ssize(kLessons)) {
    // Worlds count from 1 and the array from 0, so world 1 reads kLessons[0].
    sentence->text = Tr(kLessons[world - 1]);
    if (world == 1) DemonstrateSolution();
  }
}

void Guide::DemonstrateSolution() {
  constexpr float kSeconds = 2.4f;
  const std::vector<Ways>& ways = figure->drawing().ways();
  std::vector<Vec2> route;
  for (const SolutionStep& step : SolutionOf(ways)) {
    // Only the first step adds its starting point; the others start where the last one ended.
    // Three steps give four points.
    if (route.empty()) route.push_back(GridManager::GetPosForGrid(step.pass.From(ways)));
    route.push_back(GridManager::GetPosForGrid(step.pass.To(ways)));
  }
  if (route.empty()) return;
  style::Demonstrate(hand->SetActive(true), std::move(route), kSeconds);
  demonstrating_ = true;
}

void Guide::OnUpdate() {
  if (!demonstrating_) return;
  // Once a label appears this stays false. The next line still runs in that frame and hides the
  // hand before the early return takes over.
  demonstrating_ = hintLabels->Children().empty();
  hand->SetActive(demonstrating_ && !figure->drawing().isStarted() && !pauseScene->IsActive());
}

}  // namespace dozen::OneLine
