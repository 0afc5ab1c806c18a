/*
 * Handles a solved level in two separate steps. StoreResult writes the progress without needing a
 * dialog, and SetInfo later fills the open dialog and starts the row of stars. A button only notes
 * the player's choice and closes the dialog; the scene changes once closing is complete.
 */
#include "games/klotski/play/end_level_dialog.h"

#include <fmt/core.h>

#include <algorithm>

#include "games/klotski/play/content.h"
#include "games/klotski/play/level_controller.h"
#include "games/klotski/play/screen_fit.h"
#include "games/klotski/rules/const.h"
#include "games/klotski/rules/stars.h"
#include "kit/utils.h"
#include "services/sound.h"
#include "style/basics.h"
#include "style/effects.h"

namespace dozen::Klotski {
namespace {

constexpr float kFirstStarDelay = 0.5f;
/// Each star keeps the player waiting this much longer than the one before.
constexpr float kStarSuspense = 0.3f;
constexpr Effect kStarSounds[kMaxStars] = {Effect::Star1, Effect::Star2, Effect::Star3};

}  // namespace

void EndLevelDialog::StoreResult(int moves, int designMove) {
  const int world = LevelController::GetCurrentWorld();
  const int level = LevelController::GetCurrentLevel(world);
  // Only solving the newest open level opens another. With level 5 the newest, solving 5 stores 6,
  // while replaying 3 changes nothing. After a world's last level the stored number is one past
  // its count.
  if (LevelController::GetUnlockLevel(world) <= level) LevelController::SetUnlockLevel(world, level + 1);
  // The current count is the fallback, so a first solution becomes the best as it stands.
  LevelController::SetBestMove(world, level,
                               std::min(moves, LevelController::GetBestMove(world, level, moves)));
  LevelController::SetNumStarInWorld(world, level, StarsFor(moves, designMove));
}

void EndLevelDialog::SetInfo(int moves, int designMove) {
  const int world = LevelController::GetCurrentWorld();
  const int level = LevelController::GetCurrentLevel(world);
  const int best = std::min(moves, LevelController::GetBestMove(world, level, moves));
  const int earned = StarsFor(moves, designMove);

  title->text = Tr(fmt::format("关卡{}", level), fmt::format("Level {}", level));
  moveText->SetNumber(moves);
  bestMoveText->SetNumber(best);
  StartRoutine(AwardStars(earned));
  node().SetScale(DialogScale());
}

Routine EndLevelDialog::AwardStars(int count) {
  co_await Seconds(kFirstStarDelay);
  for (int i = 0; i < count; ++i) {
    // The waits add up: the stars come 0.5, 0.8 and 1.4 seconds after the start.
    if (i > 0) co_await Seconds(i * kStarSuspense);
    stars->Award(i);
    Sound::Play(kStarSounds[i]);
  }
  // Reached only after the last star, and only when all of them were earned.
  if (count == kMaxStars) style::Confetti();
}

void EndLevelDialog::CloseFor(Choice choice) {
  // Must be set before closing, because OnDialogCompleteClosed reads it to pick the next scene.
  choice_ = choice;
  Close();
}

void EndLevelDialog::OnDialogCompleteClosed() {
  const int world = LevelController::GetCurrentWorld();
  const int level = LevelController::GetCurrentLevel(world);
  switch (choice_) {
    // Closed without one of the three choices, the dialog leaves the player in the present scene.
    case Choice::none: return;
    case Choice::toMenu: return kit::CUtils::LoadLevel(kLevelScene);
    case Choice::retry: return kit::CUtils::LoadLevel(kPlayScene);
    case Choice::nextLevel:
      // The last level of a world has no successor, so the player returns to the list of levels.
      // Worlds count from 1 but the table from 0, hence the subtraction.
      if (level >= Const::WORLD_LEVELS[world - 1]) return kit::CUtils::LoadLevel(kLevelScene);
      LevelController::SetCurrentLevel(world, level + 1);
      return kit::CUtils::LoadLevel(kPlayScene);
  }
}

}  // namespace dozen::Klotski
