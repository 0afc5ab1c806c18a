/*
 * Shows each size's progress on its button and opens the level list of the size that is tapped.
 * The figures are fetched on entry and again on every return from a screen above, so they follow
 * what was solved meanwhile.
 */
#include "games/sudoku/play/main_menu_panel.h"

#include "engine/scenes.h"
#include "games/sudoku/play/content.h"
#include "games/sudoku/play/game_facade.h"
#include "services/sound.h"
#include "style/effects.h"

namespace dozen::Sudoku {

void MainMenuPanel::OnEnter() {
  BasePanel::OnEnter();
  ShowSchedules();
}

void MainMenuPanel::OnResume() {
  BasePanel::OnResume();
  ShowSchedules();
}

void MainMenuPanel::GoBack() {
  if (TakesInput()) Scenes::Load(kHubScene);
}

void MainMenuPanel::ChooseSize(GameType type) {
  Sound::PlayButton();
  // Set before the push, so that a screen that asks the facade for the type while it opens gets
  // the new one.
  facade->SetCurrentGameType(type);
  uIMng->PushPanel(ContentOf(type).list);
}

void MainMenuPanel::ShowSchedules() {
  constexpr float kStagger = 0.05f;
  const std::array<Schedule, 3> schedules = facade->GetMainMenuPanelModelSchedule();
  for (int i = 0; i < std::ssize(schedules); ++i) {
    const auto [solved, total] = schedules[i];
    sizeButtons[i].scheduleText->text = schedules[i].Shown();
    // The cast keeps this from being an integer division: 7 of 28 fills 0.25, not 0. A size with
    // no levels gets an empty bar.
    sizeButtons[i].bar->fillAmount = total > 0 ? static_cast<float>(solved) / total : 0;
    style::PopIn(*sizeButtons[i].node, kStagger * i);
  }
}

void MainMenuPanel::PadScreen() {
  constexpr float kScale = 0.9f;
  constexpr float kHeights[] = {317, -55, -419};
  for (int i = 0; i < std::ssize(sizeButtons); ++i)
    sizeButtons[i].node->SetScale(kScale).SetPosition({0, kHeights[i]});
}

}  // namespace dozen::Sudoku
