/*
 * Adds up the stars of all worlds, derives from them how many worlds are open, and stores that
 * number before it draws the cards. A click on a card is later checked against the stored number,
 * and either enters the world's level screen or bumps the lock.
 */
#include "games/klotski/play/world_controller.h"

#include <fmt/core.h>

#include <algorithm>

#include "games/klotski/play/content.h"
#include "games/klotski/play/level_controller.h"
#include "games/klotski/rules/const.h"
#include "games/klotski/rules/stars.h"
#include "kit/dialog_controller.h"
#include "kit/utils.h"
#include "services/music.h"
#include "services/sound.h"
#include "style/effects.h"

namespace dozen::Klotski {

void WorldController::OnStart() {
  BaseController::OnStart();
  DestroyNamed("DDOL_Camera(Clone)");

  int totalStars = 0;
  for (int world = 1; world <= Const::kWorldCount; ++world) totalStars += LevelController::CountStars(world);
  totalStarText->SetNumber(totalStars);

  const int openWorlds = OpenWorlds(totalStars);
  LevelController::SetUnlockWorld(openWorlds);
  for (int index = 0; index < Const::kWorldCount; ++index) ShowWorld(index, index < openWorlds);
  Music::Play(Track::MainMusic);
}

void WorldController::ShowWorld(int index, bool open) {
  const int levels = Const::WORLD_LEVELS[index];
  const int openLevel = LevelController::GetUnlockLevel(index + 1);
  // The cap keeps the text within the world: an `openLevel` of 65 among 64 levels shows 64/64.
  currentLevels[index]->text = open ? fmt::format("{}/{}", std::min(levels, openLevel), levels) : "";
  progressBars[index]->node().SetActive(open);
  // Levels before the open one count as done, so level 33 of 64 fills half the bar. The cast
  // prevents an integer division, which would give 0 here.
  progressBars[index]->fillAmount = static_cast<float>(openLevel - 1) / levels;
  numStarUnlocks[index]->node().SetActive(!open);
  lockItems[index]->SetActive(!open);
}

void WorldController::OnUpdate() {
  if (kit::TakeScreenKey()) OnHomeClick();
}

void WorldController::StartWorld(int index) {
  Sound::Click();
  // `index` counts from 0 and the stored value is a number of worlds: with 2 open, index 1 enters
  // and index 2 only bumps its lock.
  if (index >= LevelController::GetUnlockWorld()) {
    style::Bump(*lockItems[index]);
    return;
  }
  LevelController::SetCurrentWorld(index + 1);
  kit::CUtils::LoadLevel(kLevelScene);
}

void WorldController::OnHomeClick() {
  Sound::Click();
  kit::CUtils::LoadLevel(kHubScene);
}

}  // namespace dozen::Klotski
