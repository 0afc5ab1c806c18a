/*
 * Leads from the choice of a world to the choice of a level and on into play. Each button works
 * out its number from its place among its siblings, so reordering the nodes renumbers them. The
 * choice is written to GameState before the next scene loads, since that is where the next screen
 * reads it. What shows as passed or open follows from LevelController's unlocked level.
 */
#include "games/brisolt/play/selection.h"

#include <fmt/core.h>

#include "engine/camera.h"
#include "engine/scenes.h"
#include "games/brisolt/play/content.h"
#include "games/brisolt/play/game_state.h"
#include "games/brisolt/rules/level.h"
#include "kit/options.h"
#include "kit/utils.h"
#include "services/config.h"
#include "services/level_controller.h"
#include "services/sound.h"

namespace dozen::Brisolt {

void HomeController::OnDailyGiftReached() { kit::DialogController::ShowDialog(kit::DialogType::DailyGift); }

void HomeController::OnClick() { Sound::Click(); }

void WorldController::OnStart() {
  if (Screen::Ratio() <= kVeryTall) return;
  Node& back = *FindNode("ButtonBack");
  back.SetX(back.Position().x + 20 * kUnit);
}

void ButtonWorld::OnStart() {
  MyButton::OnStart();
  // The unlocked level is the one still to be played: with 8 unlocked, 7 are completed.
  const int completed = LevelController::GetUnlockLevel(World()) - 1;
  progressText->text = fmt::format("{}/{}", completed, Const::MAX_LEVEL);
  progressBar->fillAmount = static_cast<float>(completed) / Const::MAX_LEVEL;
}

void ButtonWorld::OnButtonClick() {
  GameState::Get().chosenWorld = World();
  kit::CUtils::LoadScene(kLevelScene);
  MyButton::OnButtonClick();
}

void SelectLevelController::OnStart() {
  BaseController::OnStart();
  const int world = GameState::Get().chosenWorld;
  if (Screen::Ratio() > kVeryTall) worldText->node().SetY(-50 * kUnit);
  worldText->text = WorldName(world);
  // Opens the page of the unlocked level: 20 gives 19 / 20 = page 0, and 21 gives page 1.
  scroll->SetPage((LevelController::GetUnlockLevel(world) - 1) / kLevelsPerPage);
}

void ButtonLevel::OnStart() {
  using enum style::LevelState;
  MyButton::OnStart();
  // In debug the last level counts as the open one, so none is locked and those before it show as
  // passed.
  const int open = Config::SharedConfig().IsDebug()
                       ? Const::MAX_LEVEL
                       : LevelController::GetUnlockLevel(GameState::Get().chosenWorld);
  node().Get<style::LevelTile>().Show(Level(), Level() < open ? Passed : Level() == open ? Current : Locked);
  node().Child("Passed").SetActive(Level() < open);
}

void ButtonLevel::OnButtonClick() {
  GameState::Get().chosenLevel = Level();
  Scenes::Load("Main");
  MyButton::OnButtonClick();
}

}  // namespace dozen::Brisolt
