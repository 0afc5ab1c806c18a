/*
 * Sets up one level's button from its place in the list and the stored progress, then draws the
 * level's bars in small. A click makes that level the current one and opens the play scene, which
 * reads it from there.
 */
#include "games/klotski/play/level_button.h"

#include "games/klotski/play/bar.h"
#include "games/klotski/play/content.h"
#include "games/klotski/play/game_state.h"
#include "games/klotski/play/level_controller.h"
#include "kit/utils.h"
#include "services/sound.h"

namespace dozen::Klotski {

void LevelButton::OnStart() {
  // Sibling indices start at 0 and levels at 1, so the order of the buttons under their parent
  // decides which level each one opens.
  level_ = node().SiblingIndex() + 1;
  const int world = LevelController::GetCurrentWorld();
  const int open = LevelController::GetUnlockLevel(world);

  background->color = level_ == open ? currentLevelColor : passLevelColor;
  number->SetNumber(level_);
  number->color = style::InkOn(background->color);
  // With level 5 the newest open one, 1 to 4 show stars, 5 shows the play sign, and 6 onward show
  // the lock and cannot be pressed.
  button->SetInteractable(level_ <= open);
  lock->SetActive(level_ > open);
  play->SetActive(level_ == open);
  stars->node().SetActive(level_ < open);
  // A passed level with no stored stars shows one.
  if (level_ < open) stars->Show(LevelController::GetNumStarInWorld(world, level_, 1));
  ShowPreview(world);
}

void LevelButton::ShowPreview(int world) {
  const std::optional<Level> level = Utils::LoadLevelJson(world, level_);
  if (!level) return;
  // Whole units again: a matrix of 6 gives cells of 13 in the preview of 78.
  const int cell = kPreviewSide / level->layout.matrix;
  for (const BarInfo& info : level->layout.bars) Bar::Spawn(*frameRegion, info, cell).SetEnabled(false);
}

void LevelButton::OnClick() {
  LevelController::SetCurrentLevel(LevelController::GetCurrentWorld(), level_);
  kit::CUtils::LoadLevel(kPlayScene);
  Sound::Click();
}

}  // namespace dozen::Klotski
