/*
 * Finds a single slide that finishes the first level and has a hand demonstrate it. It listens
 * from OnCreate so that it is connected before the board reports its level loaded.
 */
#include "games/ballpath/play/guide.h"

#include "games/ballpath/play/prefs.h"
#include "style/basics.h"
#include "style/effects.h"

namespace dozen::Wendary {
namespace {

// Takes the level by value, so the swap leaves the board's own copy as it was.
bool WouldComplete(Level level, Cell from, Cell to) {
  std::swap(level.maps[level.IndexOf(from)], level.maps[level.IndexOf(to)]);
  return FindTrack(level).has_value();
}

}  // namespace

void Guide::OnCreate() {
  if (Prefs::currentWorld() == 0 && Prefs::currentLevel() == 0) board->onLoaded.Connect(*this, &Guide::Teach);
}

// The first levels take a single slide, so there is no need to search.
void Guide::Teach() {
  const Level& level = board->level();
  sentence->text =
      level.mode == LevelMode::Star
          ? Tr("滑动方块，让小球经过每颗星到达终点。", "Slide the tiles to lead the ball past every star.")
          : Tr("滑动方块，为小球铺出通往终点的路。", "Slide the tiles to lead the ball to the goal.");
  board->onChanged.Connect(*this, [this] { hand->SetActive(false); });

  for (const Tile* tile : board->node().GetAll<Tile>()) {
    for (const Path side : kSides) {
      const Cell step = GetPathVector(side), to = tile->position + step;
      // CanMove comes first because it rejects cells off the board, which WouldComplete would use
      // as an index.
      if (!tile->CanMove(step) || !WouldComplete(level, tile->position, to)) continue;
      style::Demonstrate(hand->SetActive(true), {tile->localPosition(), tile->GetLocalPosition(to)});
      return;
    }
  }
}

}  // namespace dozen::Wendary
