/*
 * Shows the current world's levels as pages of buttons in a snapping scroller. At the start it
 * sizes the scrolled region, makes the buttons, sets up the pages and then turns to the one with
 * the newest unlocked level. Page changes come back from the scroller and rewrite the page number.
 */
#include "games/klotski/play/select_level_controller.h"

#include <fmt/core.h>

#include "engine/scenes.h"
#include "games/klotski/play/content.h"
#include "games/klotski/play/level_controller.h"
#include "games/klotski/play/screen_fit.h"
#include "games/klotski/rules/const.h"
#include "games/klotski/rules/stars.h"
#include "kit/dialog_controller.h"
#include "kit/utils.h"
#include "services/music.h"
#include "services/sound.h"

namespace dozen::Klotski {
namespace {

constexpr int kColumns = 4;
constexpr Vec2 kFirstButton{83, 270};
constexpr Vec2 kButtonPitch{126, -170};

}  // namespace

void SelectLevelController::OnStart() {
  BaseController::OnStart();
  Music::Play(Track::MainMusic);

  const int world = LevelController::GetCurrentWorld();
  const int levels = Const::WORLD_LEVELS[world - 1];
  LoadLevelButtons(levels, PagesFor(levels));
  scrollRect->InitPoints(PagesFor(levels));
  scrollRect->onPageChanged.Connect(*this, &SelectLevelController::OnPageChanged);
  // Levels count from 1 and pages from 0, so level 16 still opens page 0 and level 17 opens page
  // 1.
  scrollRect->SetPage((LevelController::GetUnlockLevel(world) - 1) / kLevelsPerPage);

  titleText->text = WorldName(world);
  starText->text = fmt::format("{}/{}", LevelController::CountStars(world), levels * kMaxStars);
  scrollRect->node().SetScale(TallScreenScale(2.1f));
}

void SelectLevelController::LoadLevelButtons(int count, int pages) {
  // The region and the scrolled content are both as wide as all pages together, so a partly filled
  // last page still takes a full page.
  const Vec2 size = kPageSize * Vec2(pages, 1) * kUnit;
  levelRegion->SetSize(size);
  scrollViewContent->SetSize(size);
  for (int i = 0; i < count; ++i) {
    // Button 21 (level 22) gets page 1, column 1 and row 1. That puts it at 540 + 83 + 126 = 749
    // across and 270 - 170 = 100 up, before scaling by `kUnit`.
    const int page = i / kLevelsPerPage, column = i % kColumns, row = i % kLevelsPerPage / kColumns;
    const Vec2 position = Vec2{page * kPageSize.x, 0} + kFirstButton + Vec2(column, row) * kButtonPitch;
    Instantiate(kLevelButtonPrefab, levelRegion)
        .SetName(fmt::format("Level{}", i + 1))
        .SetPosition(position * kUnit);
  }
}

void SelectLevelController::OnPageChanged(int page) {
  pageIndexText->text = fmt::format("{}/{}", page + 1, scrollRect->screens);
}

void SelectLevelController::OnUpdate() {
  if (kit::TakeScreenKey()) OnBackClick();
}

void SelectLevelController::OnBackClick() {
  Sound::Click();
  kit::CUtils::LoadLevel(kWorldScene);
}

void SelectLevelController::ShowShopDialog() {
  Sound::Click();
  kit::DialogController::ShowDialog(DialogType::Shop);
}

}  // namespace dozen::Klotski
