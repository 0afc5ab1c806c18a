/*
 * Keeps each level's stored values in the encrypted preferences, one key for each kind of value,
 * world and level. Key builds the names, such as num_move_1_3, and the Utils functions read and
 * write through them, so a changed prefix or number order would lose what is already stored. Level
 * data and hints pass through as bare text; their callers write and parse them.
 */
#include "games/brisolt/play/game_state.h"

#include <fmt/core.h>

#include "engine/device.h"
#include "engine/stored_int.h"
#include "games/brisolt/rules/level.h"
#include "style/basics.h"

namespace dozen::Brisolt {
namespace {

std::string Key(const char* prefix, int world, int level) {
  return fmt::format("{}_{}_{}", prefix, world, level);
}

StoredInt NumMoves(int world, int level) {
  return {.key = Key("num_move", world, level), .store = StoredInt::Store::Encrypted};
}

}  // namespace

// World 1 reads entry 0, so a world below 1 or past the table's end would read outside it.
std::string WorldName(int world) { return Tr(Const::WORLD_NAME[world - 1]); }

std::string Utils::GetLevelData(int world, int level) {
  return EncryptedPrefs().GetString(Key("level_data", world, level));
}

void Utils::SetLevelData(int world, int level, const std::string& data) {
  EncryptedPrefs().SetString(Key("level_data", world, level), data);
}

std::string Utils::GetLevelHints(int world, int level) {
  return EncryptedPrefs().GetString(Key("level_hints", world, level));
}

void Utils::SetLevelHints(int world, int level, const std::string& hints) {
  const std::string key = Key("level_hints", world, level);
  hints.empty() ? EncryptedPrefs().DeleteKey(key) : EncryptedPrefs().SetString(key, hints);
}

int Utils::GetNumMoves(int world, int level) { return NumMoves(world, level).Get(0); }

void Utils::IncreaseNumMoves(int world, int level) {
  NumMoves(world, level).Set(GetNumMoves(world, level) + 1);
}

bool Utils::IsGiftReceived(int world, int level) {
  return EncryptedPrefs().GetBool(Key("received_gift", world, level));
}

void Utils::ReceiveGift(int world, int level) {
  EncryptedPrefs().SetBool(Key("received_gift", world, level), true);
}

}  // namespace dozen::Brisolt
