#include "games/oneline/play/player_data.h"

#include <fmt/core.h>

#include "engine/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/strings.h"
#include "services/hints.h"

namespace dozen {
namespace {

/// A passed level whose hints are stored and which the file may not hold yet: "<world> <level>".
constexpr const char* kWonKey = "oneline_won";

}  // namespace

void PlayerData::OnCreate() {
  BecomeInstance();
  LoadData();
}

void PlayerData::LoadData() {
  platform::DataFolder& data = Device::Current().data;
  const std::optional<std::string> bytes = data.Read(kFileName);
  const std::optional<PlayerDataObj> stored = bytes ? OneLine::Decode(*bytes) : std::nullopt;
  if (!stored && data.Exists(kFileName)) data.MoveAside(kFileName);

  record_ = stored.value_or(PlayerDataObj());
  if (record_.DropDamagedEntries())
    Log::Warning("{} lists levels that do not exist; they are ignored", kFileName);

  if (!Prefs().HasKey(kWonKey)) return;
  const std::string won = Prefs().GetString(kWonKey);
  const std::size_t space = won.find(' ');
  const std::optional<int> world = ParseNumber<int>(std::string_view(won).substr(0, space), 1, 1000);
  const std::optional<int> level =
      space == std::string::npos ? std::nullopt : ParseNumber<int>(won.substr(space + 1), 1, 1000);
  if (world && level && record_.levelcross.contains(*world)) {
    Log::Info("level {} of world {} was passed as the program ended; it is stored now", *level, *world);
    SetLevelCrossed(*world, *level);
  } else {
    Log::Warning("the saved value {} is damaged and is ignored", kWonKey);
  }
  Prefs().DeleteKey(kWonKey);
}

void PlayerData::SaveData() {
  record_.totalhints = Hints::Count();
  Device::Current().data.Write(kFileName, Encode(record_));
}

void PlayerData::SetLevelCrossed(int worldNumber, int level) {
  if (record_.SetLevelCrossed(worldNumber, level)) SaveData();
}

void PlayerData::RecordWin(int worldNumber, int level, int gift) {
  if (record_.IsLevelCrossed(worldNumber, level)) return;
  // The hints live in the preference store and the level in the file. The store takes the hints together
  // with a note of the level first; should the program end before the file is written, the next load finds
  // the note and passes the level, so the player keeps both and is given the hints once.
  Hints::Add(gift);
  Prefs().SetString(kWonKey, fmt::format("{} {}", worldNumber, level));
  Prefs().Commit();
  SetLevelCrossed(worldNumber, level);
  Prefs().DeleteKey(kWonKey);
}

}  // namespace dozen
