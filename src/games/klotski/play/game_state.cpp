/*
 * Reads and parses a level's file with two different answers to failure: a file that cannot be
 * read is replaced by level 1 of world 1, while text that does not parse gives none, which callers
 * must check.
 */
#include "games/klotski/play/game_state.h"

#include "kit/utils.h"
#include "platform/log.h"

namespace dozen::Klotski {

std::optional<Level> Utils::LoadLevelJson(int world, int level) {
  const std::string path = LevelPath(world, level);
  std::optional<std::string> text = kit::CUtils::ReadFileContent(path);
  if (!text) {
    Log::Error("the level {} is missing; the first level stands in for it", path);
    text = kit::CUtils::ReadFileContent(LevelPath(1, 1));
  }
  try {
    return ParseLevel(text.value_or(""));
  } catch (const MalformedLevel& fault) {
    Log::Error("the level {} cannot be played: {}", path, fault.what());
    return {};
  }
}

}  // namespace dozen::Klotski
