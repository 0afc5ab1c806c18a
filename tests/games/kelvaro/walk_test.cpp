// The whole game, played through.
#include "games/kelvaro/play/prefs_center.h"
#include "tests/games/kelvaro/kelvaro_test.h"
#include "tools/levels/common/rng.h"

namespace dozen::Kelvaro {
namespace {

constexpr int kLevels = 60;

TEST_F(KelvaroTest, EveryLevelIsWonByTapping) {
  Start();
  Open({"BtnKelvaro", "BtnLevel"});
  // The level now on the screen, which differs from the next in the walk after a skip.
  int open = 1;
  for (const int level : LevelsToWalk(kLevels)) {
    SCOPED_TRACE(level);
    if (level != open) {  // The walk skips levels.
      // A win unlocks only the level after it, so one reached by a skip has to be unlocked by hand
      // before its button works.
      PrefsCenter::SetLevelStatus(level, LevelStatus::UnLocked);
      Open({"BtnPause", "BtnHome"});
      ChooseLevel(level);
    }
    SolveLevel();
    ASSERT_EQ(driver->TextOf("Star/Text"), std::to_string(level));
    EXPECT_EQ(PrefsCenter::GetLevelStatus(level), LevelStatus::Passed);
    open = level + 1;
    EXPECT_EQ(PrefsCenter::GetLevelStatus(open), LevelStatus::UnLocked);
    // The last level offers no next button, so the walk stays on its result for the checks below.
    if (level < kLevels) TapAndSettle("BtnNextLevel");
  }
  EXPECT_FALSE(driver->Sees("BtnNextLevel"));
  Open({"BtnHome", "BtnBack"});
  EXPECT_EQ(driver->Scene(), "Home");
}

TEST_F(KelvaroTest, SurvivesRandomPlay) {
  options.preferences = {{"IsDebug", 1}};
  int visits = 0;
  // Visits alternate between levels 28 and 1, starting with 28.
  PlayAtRandom(1500, 1, [&] { Open({"BtnKelvaro", ButtonOf(visits++ % 2 == 0 ? 28 : 1)}); });
}

// The random player seldom hits a square, so this one does little else.
TEST_F(KelvaroTest, WhatIsSeenKeepsUpWithHastyTapsUndosAndRestarts) {
  // No square is d and no changer gives that colour, so the star can't be covered and no win
  // interrupts the run.
  Play(Sketch("a> 1 . v / b> . c~ 2 / 2 b^ 1 . / ^ d* cv a<"));
  levels::Rng rng(1);
  for (int input = 1; input <= 600; ++input) {
    // Of twelve equal choices, eight touch a square, three undo and one restarts.
    const int choice = rng.Below(12);
    if (choice < 8) {
      TouchSquare(rng.Below(Field().pieces.size()));
    } else {
      driver->Tap(driver->CentreOf(choice < 11 ? "BtnStepBack" : "BtnRestart"));
    }
    // Waits of up to 0.3 seconds let many inputs fall into the middle of a movement.
    driver->Wait(rng.Fraction() * 0.3);
    if (input % 10 != 0) continue;

    // Everything must come to rest before comparing, as a square between cells is seen as -1. This
    // happens after every tenth input, 60 times in all.
    driver->Wait(1);
    const std::vector<int> cells = CellsSeen();
    for (const Square* square : Field().Squares()) {
      const Piece& piece = Field().pieces[square->index];
      ASSERT_EQ(cells[square->index], piece.cell) << input;
      ASSERT_EQ(square->SpriteRen->color, ToColor(Field().board.palette[piece.color])) << input;
      ASSERT_EQ(square->body->Scale().x, 1) << input;
    }
    // However the taps fell, the lock on the undo must have been lifted again.
    ASSERT_TRUE(driver->CanTap("BtnStepBack")) << input;
  }
}

}  // namespace
}  // namespace dozen::Kelvaro
