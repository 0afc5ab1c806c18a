/*
 * Loads and parses level files, words level titles and alternates between two music tracks. A
 * level that cannot be found or parsed becomes an empty result, so callers must check it before
 * use.
 */
#include "games/ballpath/play/utils.h"

#include "engine/clock.h"
#include "games/ballpath/play/content.h"
#include "kit/utils.h"
#include "platform/log.h"
#include "services/music.h"
#include "style/basics.h"

namespace dozen::Tandrel::Utils {
namespace {

using Wendary::Track;

constexpr double kLeastSecondsPerTrack = 30;

struct MusicChoice {
  Track lastMusicIndex = Track::None;
  double lastMusicTime = 0;
};

}  // namespace

std::optional<Wendary::Level> GetLevel(Wendary::LevelId id) {
  const std::string path = LevelPath(id);
  try {
    if (const auto text = kit::CUtils::ReadFileContent(path)) return Wendary::ParseLevel(*text);
    Log::Error("the level {} is missing", path);
  } catch (const Wendary::MalformedLevel& fault) {
    Log::Error("the level {} cannot be played: {}", path, fault.what());
  }
  return {};
}

std::string LevelTitle(int levelIndex) { return Tr("关卡 ", "Level ") + std::to_string(levelIndex + 1); }

void SetMusic() {
  // Bound by reference, so the assignments below change the choice that later calls see.
  auto& [track, changedAt] = Static<MusicChoice>();
  if (track == Track::None || Time::Now() - changedAt > kLeastSecondsPerTrack) {
    // The first call picks either track at random, and a later change takes the other one. With
    // Background2 chosen, a call 20 seconds later keeps it, and one after 31 seconds switches to
    // Background1.
    const bool first = track == Track::None ? Random::Below(2) == 0 : track == Track::Background2;
    track = first ? Track::Background1 : Track::Background2;
    changedAt = Time::Now();
  }
  // Even with no change: after a visit to the hub the player is a new one, and silent.
  Music::Play(track);
}

}  // namespace dozen::Tandrel::Utils
