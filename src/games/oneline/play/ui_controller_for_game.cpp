/*
 * Runs the game scene around the figure: its labels, the pause panel and the result. When the
 * figure reports that it is solved, the win is stored at once, the points pulse, and the result
 * follows after a short wait. During that wait neither the back key nor the pause button does
 * anything. The scene is left either by loading itself again for the next level or through
 * `OpenSelection`.
 */
#include "games/oneline/play/ui_controller_for_game.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/camera.h"
#include "engine/scenes.h"
#include "games/oneline/play/content.h"
#include "games/oneline/play/player_data.h"
#include "games/oneline/play/scenery.h"
#include "kit/dialog_controller.h"
#include "services/ads.h"
#include "services/hints.h"
#include "services/launch.h"
#include "services/sound.h"
#include "style/basics.h"
#include "style/effects.h"

namespace dozen::OneLine {
namespace {

// The mode has to be set before the load, because the selection scene reads it as it starts.
void OpenSelection(UIMODE mode) {
  Sound::Click();
  Launch().mode = mode;
  Scenes::Load(kSelectionScene);
}

}  // namespace

void UIControllerForGame::OnCreate() {
  BaseController::OnCreate();
  figure->onSolved.Connect(*this, &UIControllerForGame::ShowAnimationOnAllNodes);
}

void UIControllerForGame::OnStart() {
  BaseController::OnStart();
  const int level = Chosen().levelSelected;
  stageText->text = Tr(fmt::format("第 {} 关", level), fmt::format("Level {}", level));
  packageName->text = WorldName(Chosen().worldSelected);
  CUtils::ChangeGameMusic();
  FitPlayArea();
}

// Narrows the play area on taller screens. A ratio of 1.78 matches no case and keeps the scale
// that the scene gave, while 2340 by 1080, about 2.167, takes the last one.
void UIControllerForGame::FitPlayArea() const {
  constexpr float kHeight = 0.63f;
  const float ratio = Screen::Ratio();
  const auto isAbout = [ratio](float other) { return std::abs(ratio - other) < 0.01f; };
  Node& area = *FindNode("gameArea");
  if (isAbout(1.6f)) area.SetScale({0.62f, kHeight});
  if (isAbout(2.0f)) area.SetScale({0.49f, kHeight});
  if (ratio > 2.165f) area.SetScale({0.45f, kHeight});
}

void UIControllerForGame::OnUpdate() {
  // Solved but without a result yet: the win is already stored, and the pending `ShowWinUi` should
  // not meet a pause panel.
  if (figure->IsSolved() && !wonUi->IsActive()) return;
  if (!kit::TakeScreenKey()) return;
  if (wonUi->IsActive()) return OpenStageMode();
  pauseScene->IsActive() ? ResumeGame() : ShowPauseScene();
}

void UIControllerForGame::ShowPauseScene() {
  if (figure->IsSolved()) return;
  Sound::Click();
  figure->EndLine();
  style::EaseIn(pauseScene->SetActive(true));
  AdPacing::Request("OnelineGamePause");
}

void UIControllerForGame::ResumeGame() {
  Sound::Click();
  pauseScene->SetActive(false);
}

void UIControllerForGame::OpenStageMode() { OpenSelection(UIMODE::OPENLEVELSCREEN); }
void UIControllerForGame::OpenHomeMode() { OpenSelection(UIMODE::OPENPLAYSCREEN); }

void UIControllerForGame::LoadNextLevel() {
  // Level 50 ends a world, so the player goes to the list of worlds instead of to a level 51.
  if (Chosen().levelSelected == LevelData::totalLevelsPerWorld) return OpenSelection(UIMODE::OPENWORLDSCREEN);
  Sound::Click();
  // A second finger's click in the same frame must not skip a level.
  if (!wonUi->IsActive()) return;
  wonUi->SetActive(false);
  ++Chosen().levelSelected;
  Scenes::Load(kGameScene);
}

void UIControllerForGame::ShowAnimationOnAllNodes() {
  constexpr float kPulse = 2.5f, kSecondsToResult = 1.3f;
  // The win and its gift are stored with the stroke that wins; the result only shows them.
  const auto [world, level] = Chosen();
  PlayerData& player = *PlayerData::instance();
  // Must be worked out before `RecordWin`, after which the level counts as passed and the gift
  // would be 0 every time. A first win of level 16 in world 2 gives 5 hints, and one of level 17
  // gives none.
  gift_ = !player.Progress().IsLevelCrossed(world, level) && LevelData::isLevelIsHintLevel(world, level)
              ? LevelData::hintGainForWorld.at(world - 1)
              : 0;
  player.RecordWin(world, level, gift_);
  // The buttons around the figure stay dead from here on; the result brings its own way out.
  controls->SetInteractable(false);
  figure->head->node().SetActive(false);
  for (const Vec2 position : figure->PointPositions()) {
    auto& pulse = Instantiate(dotAnim).Get<DotAnimation>();
    pulse.targetScale = pulse.scalingSpeed = kPulse;
    pulse.setEnableAtPosition(position, true);
  }
  After(kSecondsToResult, [this] { ShowWinUi(); });
}

void UIControllerForGame::ShowWinUi() {
  // Without a gift the label's parent is left as it is, and the result shows no hints.
  if (gift_ > 0) {
    giftText->text = "+" + std::to_string(gift_);
    style::PopIn(giftText->node().Parent()->SetActive(true), 0.4f);
  }
  Sound::Play(Sounds::Win, 1);
  style::EaseIn(wonUi->SetActive(true));
  style::Confetti();
  AdPacing::CountSuccess("GameSuccessOneline");
}

}  // namespace dozen::OneLine
