// The end of a level: the track check, the ball's run and the stars' flight.
#include <algorithm>

#include "games/ballpath/play/board.h"
#include "games/ballpath/play/content.h"
#include "games/ballpath/play/prefs.h"
#include "kit/timer.h"
#include "kit/utils.h"
#include "services/sound.h"
#include "style/effects.h"

namespace dozen::Wendary {
namespace {

// In board units.
constexpr float kBallSpeed = 500;
constexpr float kFlightBow = -50;

constexpr float kSettleSeconds = 0.08f;
/// From the ball's entering a tile to its reaching the star.
constexpr float kCollectDelay = 0.1f;
constexpr float kFlightSeconds = 0.7f;
constexpr float kFlightFramesPerSecond = 50;
constexpr float kSlotGrowSeconds = 0.2f;

/// The points that the ball rolls through, in cells from the tile's middle. `entry` and `exit` point to the
/// tile's neighbours on the track, and are zero at its two ends.
std::vector<Vec2> WayAcross(Vec2 entry, Vec2 exit) {
  constexpr float kApex = 0.14f;
  const bool bends = entry.x * exit.y != entry.y * exit.x;
  if (!bends) return {exit / 2.f};
  return {entry / 3.f, (entry + exit) * kApex, exit / 3.f, exit / 2.f};
}

}  // namespace

bool Board::CheckComplete() {
  const auto track = FindTrack(startTile_->position, goalTile_->position, Lookup());
  if (!track) return false;
  for (const Cell cell : *track) pathTiles_.emplace_back(GetTile(cell));
  return true;
}

void Board::Complete() {
  // Another finger may be taking a piece out of the track at this moment.
  for (Tile* tile : tiles_) {
    if (tile) tile->Settle(kSettleSeconds);
  }
  HideHint();

  const int bestMove = Prefs::bestMove();
  if (bestMove == Prefs::kNoBestMove || currentMove() < bestMove) {
    Prefs::SetBestMove(currentMove());
    bestMoveText->SetNumber(currentMove());
  }
  // The stars are stored with the move that wins them; the ball's run only shows them.
  const int stars = std::ranges::count_if(pathTiles_, [](const Tile* tile) { return tile->p.hasStar; });
  Prefs::SetNumStar(Prefs::currentWorld(), Prefs::currentLevel(), Rating(level_, currentMove(), stars));
  visitHints_->End();
  MoveBall();
  onTrackComplete.Emit();
}

void Board::MoveBall() {
  if (moveBallIndex_ == std::ssize(pathTiles_)) return FinishRun();
  const int index = moveBallIndex_++;
  const Tile& tile = *pathTiles_[index];
  if (Node* star = tile.star) {
    kit::Timer::Schedule(*this, kCollectDelay, [this, star] {
      CollectStar(*star);
      Sound::Play(Effect::GetStar);
    });
  }

  const auto towards = [&](int neighbour) -> Vec2 {
    return pathTiles_[std::clamp<int>(neighbour, 0, pathTiles_.size() - 1)]->position - tile.position;
  };
  std::vector<Vec2> way = WayAcross(towards(index - 1), towards(index + 1));
  for (Vec2& point : way) point = tile.localPosition() + point * tile.width;
  tween::MoveThrough(*ball_, std::move(way), kBallSpeed).BySpeed().SetEase(Ease::Linear).OnComplete([this] {
    MoveBall();
  });
}

void Board::FinishRun() {
  onBallToGoal.Emit();
  Sound::Play(Effect::BallEnd);
  style::Bump(goalTile_->node().BringToFront());
  style::Sparks(*ballRegion, ball_->Position(), style::kYellow, CellWidth());
}

void Board::CollectStar(Node& star) {
  const Vec2 from = starFlyingRegion->FromScreen(star.ScreenPosition());
  const Vec2 to = starFlyingRegion->FromScreen(headerStarTransforms.at(starCollected_++)->ScreenPosition());
  style::Sparks(*starFlyingRegion, from, style::kYellow, CellWidth() / 2);

  flyingStars_.emplace_back(star.SetParent(starFlyingRegion).SetPosition(from));
  star.Get<StarAnimation>().framesPerSecond = kFlightFramesPerSecond;
  tween::MoveThrough(star, {kit::CUtils::GetMiddlePoint(from, to, kFlightBow), to}, kFlightSeconds)
      .SetEase(Ease::InOutSine)
      .OnComplete([this] { OnStarMoveComplete(); });
}

void Board::OnStarMoveComplete() {
  const auto slot =
      std::ranges::find(headerStarTransforms, false, [](const Node* s) { return s->IsActiveSelf(); });
  if (slot != headerStarTransforms.end())
    tween::ScaleTo((*slot)->SetActive(true).SetScale(0), 1, kSlotGrowSeconds);
  flyingStars_.front()->Destroy();
  flyingStars_.pop_front();
}

}  // namespace dozen::Wendary
