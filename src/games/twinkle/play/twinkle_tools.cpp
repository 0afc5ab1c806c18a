/*
 * Sells and carries out the three tools. Refresh acts by itself after a short wait, while the
 * hammer and paint are armed first and used by the next tap on a star, through UseOn. Paint then
 * takes a further step: the chooser opens, and ChooseColor pays and paints, or closes it without a
 * charge. Each purchase goes through Buy, which takes the coins, changes the board and saves, in
 * that order.
 */
#include "games/twinkle/play/twinkle_tools.h"

#include <algorithm>

#include "games/twinkle/play/content.h"
#include "services/config.h"
#include "services/hints.h"
#include "style/effects.h"

namespace dozen::twinkle {
namespace {

constexpr Color kDimmed{0.1f, 0.1f, 0.1f};

}  // namespace

void PaintSelectPanel::SelectStarType(int color) {
  StarIndex = OtherColors(color);
  // Picture i and StarIndex[i] must stay in step, because ChooseColor turns the tapped picture's
  // place into a colour through StarIndex.
  for (std::size_t i = 0; i < StarIndex.size(); ++i) pendingStars[i]->SetSprite(StarSprite(StarIndex[i]));
}

void TwinkleTools::Armable::SetPending(bool armed) {
  pending = armed;
  button->Play(armed ? "HummerPending" : "HummerIdle");
}

void TwinkleTools::GoStore() { After(0.3f, ShowCoinShortageTip); }

bool TwinkleTools::Buy(int price, const std::function<void()>& goods) {
  if (!Config::SharedConfig().SpendCoins(price)) {
    GoStore();
    return false;
  }
  goods();
  // Saved after the goods, so that the stored board can include what was paid for.
  game->SaveGameState();
  return true;
}

void TwinkleTools::OnRefreshTapped() {
  if (Config::SharedConfig().MyCoin() < RefreshPrice) return GoStore();
  const TwinkleMap* map = game->map.get();
  if (!map || std::ranges::none_of(map->slots, &TwinkleSlot::HasStar)) return;
  // Looks at the board as it will be after the running pop. If that has no group, the end of the
  // level follows and a shuffle would come too late. A board at rest without a move may still be
  // refreshed.
  const bool levelIsEnding = map->isPoping && !HasGroup(map->Foresee().board);
  if (!levelIsEnding) StartRoutine(DoRefresh());
}

Routine TwinkleTools::DoRefresh() {
  // Nothing has been charged yet. The board can change during the waits, so the tests are made
  // again before Buy.
  co_await Seconds(0.5f);
  while (game->map->isPoping) co_await NextFrame();
  // The level may have ended during the wait, and then there is nothing left to shuffle.
  if (game->isLevelUp || game->isGameOver || std::ranges::none_of(game->map->slots, &TwinkleSlot::HasStar)) {
    co_return;
  }
  Buy(RefreshPrice, [this] {
    // Being selected travels with a star, so a group left selected would be scattered over the
    // board and could still be popped.
    game->map->ClearSelection();
    game->ScoreState->text.clear();
    game->map->Shuffle();
    game->PlaySound("shuffle");
  });
}

void TwinkleTools::Arm(Armable& tool) {
  // With too few coins this also disarms a tool that was armed before.
  tool.SetPending(Config::SharedConfig().MyCoin() >= tool.price);
  if (!tool.pending) GoStore();
}

bool TwinkleTools::UseOn(int index) {
  TwinkleMap& map = *game->map;
  if (Hummer.pending) {
    // Disarmed before the purchase, so a hammer that cannot be paid for does not stay armed. The
    // tap counts as used either way.
    Hummer.SetPending(false);
    Buy(HummerPrice, [this, &map, index] {
      map.GetSlot(index).StarItem->Select();
      // The star was marked directly, without the map's Select, so that one with no neighbours can
      // be hit too. The count must be taken anew, as DoPop does nothing when it is 0.
      map.CalculateSelectedNumber();
      game->PlaySound("hammer");
      game->StartRoutine(map.DoPop());
    });
    return true;
  }
  if (!paint.pending) return false;
  map.GetSlot(index).StarItem->Select();
  pendingPaintSlot_ = index;
  DoPendingSelectColor();
  return true;
}

void TwinkleTools::DoPendingSelectColor() {
  for (const TwinkleSlot& slot : game->map->slots) {
    if (slot.IsSelected()) {
      // A selected star keeps its brightness and decides which colours are offered; the other
      // stars are dimmed.
      PaintSelect->SelectStarType(slot.state);
    } else if (slot.HasStar()) {
      slot.StarItem->Star->color = kDimmed;
    }
  }
  style::EaseIn(PaintSelect->node().SetActive(true).Child("Content"));
}

void TwinkleTools::ChooseColor(int choice) {
  // The level can end behind the chooser, and take the star with it.
  const bool canPaint = !game->map->isPoping && game->map->GetSlot(pendingPaintSlot_).IsSelected();
  // Keeping the routine in painting_ makes IsPainting hold after the panel has closed, until the
  // stars are lit again.
  const auto paint = [this, choice] { painting_ = StartRoutine(DoPaint(PaintSelect->StarIndex.at(choice))); };
  // When the star cannot be painted, Buy is not called and no coins go. After a purchase DoPaint
  // closes the panel itself.
  if (!canPaint || !Buy(PaintPrice, paint)) CloseChooser();
}

Routine TwinkleTools::DoPaint(int targetColor) {
  PaintSelect->node().SetActive(false);
  paint.SetPending(false);
  TwinkleSlot& slot = game->map->GetSlot(pendingPaintSlot_);
  // The colour changes ahead of the wait below, since Buy saves right after starting this routine.
  slot.state = targetColor;
  slot.StarItem->Star->SetSprite(StarSprite(targetColor));
  slot.StarItem->Select();
  game->PlaySound("paint");
  co_await Seconds(0.5f);
  Undim();
}

void TwinkleTools::CloseChooser() {
  PaintSelect->node().SetActive(false);
  paint.SetPending(false);
  Undim();
}

void TwinkleTools::Undim() {
  for (const TwinkleSlot& slot : game->map->slots) {
    if (slot.HasStar()) tween::ColorTo(*slot.StarItem->Star, kWhite, 0.15f);
  }
  // Also takes the mark off the star that was to be painted, so that it is not left as a selection
  // of one.
  game->map->ClearSelection();
}

}  // namespace dozen::twinkle
