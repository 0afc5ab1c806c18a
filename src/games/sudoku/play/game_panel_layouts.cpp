// Where a board's parts go on screens of other shapes. The tutorial's frames follow the cell and the key that
// they point at.
#include "games/sudoku/play/game_panel.h"

namespace dozen::Sudoku {
namespace {

/// Where there is no room above the board. What the sentences then hide has no use during the tutorial.
void LayOverHeader(Node& sentences) { sentences.AnchorAt(Anchor::kTop, {72, -104}); }

}  // namespace

void GamePanel::AdaptToTheScreen_19_9() {
  struct Frames {
    Vec2 cell, digit;
  };
  static constexpr std::array<Frames, 3> kFrames{{
      {{-345, 345}, {-93, -700}},
      {{-382.5f, 383.75f}, {-88, -700}},
      {{-407.5f, 407.5f}, {372, -633}},
  }};

  placeGridBox->Parent()->SetPosition({0, 0});
  candidateNumberBox->SetPosition({0, -700});
  node().Child("Pause_btn").SetPosition({100, -200});
  prompt_btn->node().SetPosition({250, -200});
  node().Child("GoHelp_btn").SetPosition({-150, -200});
  levelIdText->node().SetPosition({0, -200});
  showTimerText->node().SetPosition({0, -266});
  tutorialPanel->cellStep.button->SetPosition(ForSize(kFrames, size.type).cell);
  tutorialPanel->digitStep.button->SetPosition(ForSize(kFrames, size.type).digit);
  tutorialPanel->sentences->SetY(620);
}

void GamePanel::AdaptToTheScreen_1920_1200() {
  LayOverHeader(*tutorialPanel->sentences);
  // Only the largest board has two rows of keys to make room for.
  if (size.type != GameType::Sudoku_Nine) return;
  candidateNumberBox->SetPosition({0, -510});
  placeGridBox->Parent()->SetPosition({0, 150});
  showTimerText->node().SetPosition({0, -85});
  tutorialPanel->cellStep.button->SetPosition({-408.3333f, 558.3334f});
  tutorialPanel->digitStep.button->SetPosition({370.4f, -438.6f});
}

void GamePanel::PadScreen() {
  struct Places {
    Vec2 board, clock, cellFrame;
  };
  static constexpr std::array<Places, 3> kPlaces{{
      {{0, 12}, {0, -94}, {-345, 357.0001f}},
      {{0, 20}, {0, -94}, {-382.5f, 403.75f}},
      {{0, 30}, {0, -85}, {-408.3333f, 438.3334f}},
  }};
  constexpr float kKeyScale = 0.7f;

  const Places& places = ForSize(kPlaces, size.type);
  placeGridBox->Parent()->SetPosition(places.board);
  showTimerText->node().SetPosition(places.clock);
  tutorialPanel->cellStep.button->SetPosition(places.cellFrame);
  LayOverHeader(*tutorialPanel->sentences);
  if (size.type != GameType::Sudoku_Nine) return;
  candidateNumberBox->SetScale(kKeyScale).SetPosition({0, -584});
  tutorialPanel->digitStep.button->SetScale(kKeyScale).SetPosition({260.4f, -533.6f});
}

}  // namespace dozen::Sudoku
