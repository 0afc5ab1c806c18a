/*
 * Makes the persistent holder for the active game and ties its job worker to the credits. Ensure
 * can be called repeatedly: a live holder of the same game is kept, and one left by another game
 * is destroyed first.
 */
#include "kit/game_master.h"

#include "engine/scenes.h"
#include "kit/currency.h"
#include "kit/options.h"
#include "kit/screen_fader.h"
#include "kit/utils.h"
#include "services/config.h"

namespace dozen::kit {

void GameMaster::Ensure() {
  const std::string& game = Scenes::Active().game;
  if (const GameMaster* existing = instance()) {
    if (existing->game_ == game && !existing->node().IsDestroyed()) return;
    existing->node().Destroy();
  }
  const HolderOptions& options = Options().holder;
  Node& holder = NewNode(kNodeName).SetPersistent();
  // The next Ensure compares this with the active game.
  holder.Add<GameMaster>().game_ = game;
  holder.Add<JobWorker>();
  AddMusicPlayer(Options().music, &holder);
  if (options.hasFader) holder.AddChild("ScreenFader").Add<ScreenFader>();
  // Comes last, so that it finds the holder complete.
  if (options.addTo) options.addTo(holder);
}

void JobWorker::OnCreate() {
  BecomeInstance();
  if (Options().holder.resetsPreviousScene) CUtils::SetPreviousScene(-1);
}

void JobWorker::OnStart() {
  if (!Options().holder.scoresCredits) return;
  // The saturating sum stops at the limit where a plain one would overflow.
  CurrencyController::onBallanceIncreased().Connect(*this, [](int amount) {
    CUtils::SetLeaderboardScore(SaturatingAdd(CUtils::GetLeaderboardScore(), amount));
  });
}

}  // namespace dozen::kit
