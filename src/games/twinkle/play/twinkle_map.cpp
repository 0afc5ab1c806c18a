/*
 * Runs one level's board, from its random colours to the counting of its leftovers. Select marks a
 * group, DoPop empties it star by star, lets the rest fall and close up, and goes on to EndLevel
 * when no group remains. A slot's colour and star change together and at once, while tweens only
 * catch up on the screen, so Colors gives the true board even in mid-animation. isPoping is up
 * during both sequences, and taps and tools wait on it or test it.
 */
#include "games/twinkle/play/twinkle_map.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/tween.h"
#include "games/twinkle/play/content.h"
#include "games/twinkle/play/twinkle_game_play.h"
#include "games/twinkle/rules/scoring.h"
#include "platform/log.h"
#include "style/basics.h"

namespace dozen::twinkle {
namespace {

constexpr float kPopInterval = 0.1f;
constexpr float kSettleWait = 0.2f;
// Serves both as the flight time of the points and as the delay of the score, so the label changes
// as they land.
constexpr float kPointsFlight = 0.5f;
/// The pops of a group climb a scale of this many notes.
constexpr int kPopNotes = 10;
/// Leftovers beyond these go all at once.
constexpr int kLeftoversCounted = 10;

constexpr Vec2 kBonusShown{0, 3.3f}, kBonusParked{-10, 3.3f};

std::vector<int> RandomOrder(std::size_t count) {
  std::vector<int> keys(count);
  // Keys may repeat without harm: positions are sorted by key, so each position still comes out
  // exactly once.
  for (int& key : keys) key = Random::Between(1, 65535);
  return OrderByKeys(keys);
}

std::string LeftoverText(int leftovers) {
  const int bonus = EndBonus(leftovers);
  return Tr(fmt::format("剩余{}个星星 {}分", leftovers, bonus),
            fmt::format("{} star{} left, Add score = {}", leftovers, leftovers >= 2 ? "s" : "", bonus));
}

}  // namespace

TwinkleMap::TwinkleMap(TwinkleGamePlay& game) : game_(game) {
  for (int x = 0; x < xMax; ++x) {
    for (int y = 0; y < yMax; ++y) GetSlot(x, y) = {x, y, Random::Between(1, kColorCount)};
  }
  // Drawn once per map, so every group of the level pops in the same shuffled order of slots.
  randomIndex_ = RandomOrder(kTotalBlocks);
}

Vec2 TwinkleMap::GetPosition(const TwinkleSlot& slot) const {
  return game_.geometry.PositionOf(slot.xIndex, slot.yIndex);
}

Board TwinkleMap::Colors() const {
  Board board;
  std::ranges::transform(slots, board.begin(), &TwinkleSlot::state);
  return board;
}

// Changes the colours alone and not the sprites, so it belongs before ShowStars.
void TwinkleMap::SetColors(const Board& board) {
  for (int index = 0; index < kTotalBlocks; ++index) slots[index].state = board[index];
}

// While a pop runs, the stars still selected are the ones yet to go. With 5 stars of which 2 have
// popped, popped_ is 2 and group ends at 5, so the points to come are GroupPoints(5) -
// GroupPoints(2), the first two having been credited already. A selection that merely awaits its
// second tap is left alone, as isPoping is false.
TwinkleMap::Outlook TwinkleMap::Foresee() const {
  Board board = Colors();
  int group = popped_;
  for (int index = 0; index < kTotalBlocks && isPoping; ++index) {
    if (!slots[index].IsSelected()) continue;
    board[index] = kEmpty;
    ++group;
  }
  return {Settled(board), GroupPoints(group) - GroupPoints(popped_)};
}

void TwinkleMap::ShowStars(bool fallIn) {
  constexpr float kSkyY = 20;
  for (TwinkleSlot& slot : slots) {
    if (slot.state == kEmpty) continue;
    const int x = slot.xIndex, y = slot.yIndex;
    Node& star = Instantiate(Prefab("Star1"), game_.StarBack).SetName(fmt::format("star({},{})", x, y));
    star.SetScale(game_.geometry.delta).SetPosition(GetPosition(slot));
    slot.StarItem = star.Get<TwinkleItem>();
    slot.StarItem->Star->SetSprite(StarSprite(slot.state));
    if (!fallIn) continue;
    // The bottom row sets off first and higher rows follow, each column a little after the one to
    // its left. In the bottom row yMax - y is 1, so column 0 waits 0.3 seconds and column 1 waits
    // 0.1 + 0.3 = 0.4.
    tween::MoveTo(star.SetY(kSkyY - y), GetPosition(slot), 1)
        .SetEase(Ease::InOutQuad)
        .SetDelay(0.1f * std::sqrt(static_cast<float>(x)) + 0.3f * std::sqrt(static_cast<float>(yMax - y)));
  }
}

void TwinkleMap::Select(int index) {
  ClearSelection();
  // GroupAt returns nothing for a star without a neighbour of its colour, so tapping one leaves
  // the selection empty.
  for (const int member : GroupAt(Colors(), index)) {
    if (slots[member].HasStar()) slots[member].StarItem->Select();
  }
  CalculateSelectedNumber();
}

void TwinkleMap::ClearSelection() {
  for (const TwinkleSlot& slot : slots) {
    if (slot.HasStar()) slot.StarItem->Unselect();
  }
  SelectedNumber = 0;
}

void TwinkleMap::CalculateSelectedNumber() {
  SelectedNumber = static_cast<int>(std::ranges::count_if(slots, &TwinkleSlot::IsSelected));
}

Routine TwinkleMap::Pause(float seconds) const {
  // SpeedUp is read as a wait begins, so a wait already running is finished and the later ones are
  // skipped.
  if (!SpeedUp) co_await Seconds(seconds);
}

Routine TwinkleMap::DoPop() {
  if (isPoping || SelectedNumber == 0) co_return;
  // Must come before the save: Foresee takes the selected stars off the board only while isPoping
  // is up, and the save would otherwise hold the board from before the pop.
  isPoping = true;
  game_.SaveGameState();
  co_await Seconds(0.01f);

  for (const int index : randomIndex_) {
    if (!slots[index].IsSelected()) continue;
    Pop(slots[index]);
    // Uses the number popped before this star, and the sound the number including it: the first
    // star earns StarPoints(0) and plays "pop1", the twelfth earns StarPoints(11) and stays at
    // "pop10".
    ShowPoints(slots[index], StarPoints(popped_));
    game_.PlaySound(fmt::format("pop{}", std::min(++popped_, kPopNotes)));
    co_await Pause(kPopInterval);
  }
  popped_ = SelectedNumber = 0;
  co_await Pause(kPopInterval);

  // Falling comes first, because Shifts judges a column by its bottom slot alone.
  if (DoMoveDown()) game_.PlaySound("landing");
  co_await Pause(kSettleWait);
  if (DoMoveLeft()) game_.PlaySound("landing");
  co_await Pause(kSettleWait);

  // EndLevel raises isPoping again itself, as it is also started without a pop.
  SpeedUp = isPoping = false;
  if (!CheckCanContinue()) co_await EndLevel();
}

void TwinkleMap::Pop(TwinkleSlot& slot) {
  // The effect is chosen by colour, so it must be made before the slot is emptied; colours count
  // from 1 and the list from 0.
  Instantiate(Prefab(FXList[slot.state - 1])).SetPosition(GetPosition(slot)).DestroyAfter(1);
  slot.state = kEmpty;
  // The slot lets go of the star at once, while its node lives on for half a second to play the
  // vanishing.
  const Ref<TwinkleItem> star = std::exchange(slot.StarItem, nullptr);
  if (!star) return;
  star->Unselect();
  star->node().Get<Animator>().Play("StarVanish");
  star->node().DestroyAfter(0.5f);
}

void TwinkleMap::ShowPoints(const TwinkleSlot& slot, int points) {
  game_.UpdateScore(points, kPointsFlight);
  Node& text = Instantiate(Prefab("AddScoreText")).SetPosition(GetPosition(slot));
  text.Get<Text>().text = fmt::format("+{}", points);
  tween::MoveTo(text, game_.ScoreLabelPosistion(), kPointsFlight).SetEase(Ease::InQuad);
  tween::ScaleTo(text, 0.5f, kPointsFlight).SetEase(Ease::InQuad);
  text.DestroyAfter(0.6f);
}

bool TwinkleMap::MoveStars(const std::vector<StarMove>& moves, float seconds, Ease ease) {
  // The moves must run in the order given, since a target may be a slot that an earlier move has
  // just emptied.
  for (const StarMove move : moves) Swap(slots[move.from], slots[move.to], seconds, ease);
  return !moves.empty();
}

void TwinkleMap::Swap(TwinkleSlot& a, TwinkleSlot& b, float seconds, Ease ease) {
  std::swap(a.state, b.state);
  std::swap(a.StarItem, b.StarItem);
  for (const TwinkleSlot* slot : {&a, &b}) {
    if (!slot->HasStar()) continue;
    // A shift can begin before the 0.25 second fall is over, as the wait between them is 0.2
    // seconds or none. The old tween is dropped so that two do not pull at one star, and the new
    // one leads to the final place.
    tween::KillAll(slot->StarItem->node());
    tween::MoveTo(slot->StarItem->node(), GetPosition(*slot), seconds).SetEase(ease);
  }
}

void TwinkleMap::Shuffle() {
  std::vector<TwinkleSlot*> filled;
  for (int x = 0; x < xMax; ++x) {
    for (int y = 0; y < yMax; ++y) {
      if (GetSlot(x, y).state != kEmpty) filled.push_back(&GetSlot(x, y));
    }
  }
  const std::vector<int> order = RandomOrder(filled.size());
  for (int j = 0; j < std::ssize(filled); ++j) {
    // Only filled slots trade places, so the board keeps its shape and its number of stars of each
    // colour. For the order {2, 0, 1} just the first and third swap; a star may also move twice,
    // and then heads for its last slot.
    if (order[j] > j) Swap(*filled[j], *filled[order[j]], 0.8f, Ease::InOutCubic);
  }
}

Routine TwinkleMap::EndLevel() {
  constexpr int kBlinkSteps = 10;
  isPoping = true;
  ClearSelection();
  Node& bonusLabel = game_.BonusState->node();
  game_.BonusState->text.clear();
  tween::MoveToWorld(bonusLabel, kBonusShown, 0.2f);

  for (int step = 0; step < kBlinkSteps; ++step) {
    for (const TwinkleSlot& slot : slots) {
      // Even steps hide the stars and odd ones show them, so the tenth and last step, 9, leaves
      // them visible for the count.
      if (slot.HasStar()) slot.StarItem->Star->SetEnabled(step % 2 == 1);
    }
    co_await Seconds(0.1f);
  }
  co_await CountLeftovers();

  Log::Info("{} stars were left", rStar);
  bonusLabel.SetWorldPosition(kBonusParked).Get<Animator>().Play("ScoreIdle");
  game_.PayEndBonus(EndBonus(rStar));
  co_await Seconds(2.1f);
  // The flag drops only after this call, so whoever waits on isPoping goes on once the game has
  // been told.
  game_.LevelDone();
  isPoping = false;
}

Routine TwinkleMap::CountLeftovers() {
  for (TwinkleSlot& slot : slots) {
    if (slot.state == kEmpty) continue;
    Pop(slot);
    // With 13 leftovers, ten go at 0.3 seconds each and the other three in one frame. The text
    // stays at 10, but rStar reaches 13, and the bonus is paid on that.
    if (++rStar <= kLeftoversCounted) {
      game_.BonusState->text = LeftoverText(rStar);
      game_.BonusState->node().Get<Animator>().Play("ScoreShowBonus");
      co_await Seconds(0.3f);
    }
    game_.PlaySound("pop1");
  }
}

}  // namespace dozen::twinkle
