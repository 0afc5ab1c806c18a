/*
 * Turns button presses and slider changes into scene loads, volume changes and calls on the game
 * manager. Choices reach the next scene through shared state: the mission and level buttons write
 * `Mission::wantedMission()` and `LevelsTable::currentLevelID()` before they load it. Pausing sets
 * the time scale to 0, so LoadLevelsScene() and LoadGameScene(), which the pause and win dialogs
 * can lead to, put it back to 1 first.
 */
#include "games/drawlines/play/ui_events.h"

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/scenes.h"
#include "games/drawlines/play/audio_sources.h"
#include "games/drawlines/play/content.h"
#include "games/drawlines/play/data_manager.h"
#include "games/drawlines/play/game_manager.h"
#include "games/drawlines/play/levels_table.h"
#include "games/drawlines/play/mission.h"
#include "platform/log.h"
#include "services/ads.h"
#include "services/game_rate.h"
#include "services/sound.h"
#include "style/effects.h"

namespace dozen::DrawLines {
namespace {

bool IsGiven(const void* parameter) {
  if (!parameter) Log::Error("Event parameter value is undefined");
  return parameter;
}

// The node's name decides, and AddConfirmDialog() gives that name. A button called anything else
// counts as a No.
bool IsYes(const Node& button) { return button.Name() == "YesButton"; }

void ChangeLevel(int source, const Slider* slider) {
  if (slider) AudioSources::instance()->SetVolume(source, slider->Value());
}

}  // namespace

void UIEvents::OnStart() {
  // Scenes without a board leave `gameManager` empty and have no header to fit.
  if (!gameManager) return;
  Node& time = gameManager->timer->node();
  // The taller range is tested first: a ratio of 2.2 moves the header buttons and the timer, 2.07
  // only nudges the timer sideways, and 2.0 changes nothing.
  if (Screen::Ratio() > 2.1f) {
    for (const char* name : {"LevelText", "PauseButton", "BackButton"}) node().Child(name).SetY(-80 * kUnit);
    time.SetY(0);
  } else if (Screen::Ratio() > 2.05f) {
    time.SetX(time.Position().x + 10 * kUnit);
  }
  OfferRating(LevelsTable::currentLevelID(), &node());
}

void UIEvents::ChangeMusicLevel(const Slider* slider) { ChangeLevel(AudioSources::kMusic, slider); }
void UIEvents::ChangeEffectsLevel(const Slider* slider) { ChangeLevel(AudioSources::kEffects, slider); }

void UIEvents::ResetGameConfirmDialogEvent(const Node* button) {
  if (!IsGiven(button)) return;
  if (IsYes(*button)) DataManager::ResetData();
  resetGameConfirmDialog->Hide();
}

void UIEvents::ExitConfirmDialogEvent(const Node* button) {
  if (!IsGiven(button)) return;
  if (IsYes(*button)) Application::Quit();
  exitConfirmDialog->Hide();
}

void UIEvents::MissionButtonEvent(const Mission* mission) {
  if (!IsGiven(mission)) return;
  Mission::wantedMission() = static_cast<const MissionInfo&>(*mission);
  LoadLevelsScene();
}

void UIEvents::LevelButtonEvent(const TableLevel* level) {
  if (!IsGiven(level)) return;
  LevelsTable::currentLevelID() = level->ID;
  LoadGameScene();
}

// Keeps the time scale, the shade, the grid and the pause items in step. The items are switched
// one by one, as AddPauseItems() also does, and `linePaused` itself is left alone.
void UIEvents::SetPaused(bool paused) {
  Time::SetScale(paused ? 0 : 1);
  paused ? gameManager->blackArea->Show() : gameManager->blackArea->Hide();
  gameManager->grid->SetVisible(!paused);
  for (Node* item : linePaused->Children()) item->SetActive(paused);
  if (paused) style::EaseIn(*linePaused);
}

void UIEvents::GamePauseButtonEvent() {
  Sound::Click();
  if (gameManager->isGuide() > 0) return;
  SetPaused(true);
  AdPacing::Request("GamePauseLinkway");
}

void UIEvents::GameContinueEvent() {
  Sound::Click();
  SetPaused(false);
}

void UIEvents::GameRefreshButtonEvent() {
  // Replay is also one of the pause items, so the pause has to be lifted before the grid is
  // refreshed.
  SetPaused(false);
  gameManager->RefreshGrid();
}

void UIEvents::GameNextButtonEvent() {
  Sound::Click();
  gameManager->NextLevel();
}

void UIEvents::GameBackButtonEvent() { gameManager->PreviousLevel(); }

void UIEvents::AwesomeDialogNextButtonEvent() {
  if (!gameManager->awesomeDialog->IsShown()) return;  // A second finger on the button.
  // Level IDs count from 1, so in a mission of 20 levels, finishing level 20 leads back to the
  // list of levels, while 19 goes on to NextLevel().
  if (LevelsTable::currentLevelID() == Mission::wantedMission()->LevelCount()) return LoadLevelsScene();
  gameManager->blackArea->Hide();
  gameManager->awesomeDialog->Hide();
  gameManager->NextLevel();
}

void UIEvents::LoadLevelsScene() {
  Time::SetScale(1);
  Sound::Click();
  Scenes::Load(kLevelsScene);
}

void UIEvents::LoadGameScene() {
  Time::SetScale(1);
  Sound::Click();
  Scenes::Load(kGameScene);
}

void UIEvents::LoadHomeScene() {
  Sound::Click();
  Scenes::Load(kHubScene);
}

void UIEvents::LoadMainScene() { Scenes::Load(kMainScene); }
void UIEvents::LoadHowToPlayScene() { Scenes::Load(kHowToPlayScene); }
void UIEvents::LoadMissionsScene() { Scenes::Load(kMissionsScene); }
void UIEvents::LoadOptionsScene() { Scenes::Load(kOptionsScene); }

}  // namespace dozen::DrawLines
