/*
 * Reads the level in play and keeps the record of solved ones. resetData takes line cLevel of the
 * current difficulty's text, so both fields must be set before it is called. Solved flags live in
 * the preferences, and LoadProgress copies them to levelStates.
 */
#include "games/shikaku/play/game_data.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/statics.h"
#include "engine/stored_int.h"
#include "games/shikaku/play/tips.h"
#include "games/shikaku/rules/text_files.h"
#include "platform/log.h"

namespace dozen::shikaku {
namespace {

StoredInt SolvedFlag(int difficulty, int level) {
  return {fmt::format("shikaku_{}_{}", difficulty, level), 0, 1};
}

}  // namespace

std::vector<std::string> Datas::getData(std::string_view dataName) {
  const std::optional<std::string> text =
      Assets::ReadText(fmt::format("{}/{}", dataName, GameData::getInstance().difficulty));
  return text ? SplitLines(*text) : std::vector<std::string>{};
}

GameData& GameData::getInstance() { return Static<GameData>(); }

void GameData::resetData() {
  isWin = isOver = isLock = false;
  Tips::Load();

  // Emptied first, so a failed read leaves no grid instead of the previous level's.
  grid.reset();
  try {
    const std::vector<std::string> lines = Datas::getData("shikaku");
    // A missing asset gives no lines and so ends here too, even for level 0.
    if (cLevel >= std::ssize(lines)) throw MalformedLevel("it is missing");
    grid.emplace(ParseLevel(lines[cLevel]));
  } catch (const MalformedLevel& fault) {
    Log::Error("level {} of shikaku/{} cannot be played: {}", cLevel + 1, difficulty, fault.what());
  }
}

void GameData::LoadProgress() {
  bestScore = 0;
  for (int d = 0; d < kDifficulties; ++d) {
    for (int level = 0; level < totalLevel; ++level) levelStates[d][level] = SolvedFlag(d, level).Get(0);
    bestScore += SolvedIn(d);
  }
}

void GameData::SaveWin() {
  SolvedFlag(difficulty, cLevel).Set(1);
  // Recounting from the stored flags keeps a level solved twice from counting twice.
  LoadProgress();
}

int GameData::SolvedIn(int ofDifficulty) const {
  return static_cast<int>(std::ranges::count(levelStates.at(ofDifficulty), 1));
}

}  // namespace dozen::shikaku
