#include "games/oneline/play/player_data.h"

#include "engine/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "services/hints.h"

namespace dozen {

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
}

void PlayerData::SaveData() {
  record_.totalhints = Hints::Count();
  Device::Current().data.Write(kFileName, Encode(record_));
}

void PlayerData::SetLevelCrossed(int worldNumber, int level) {
  if (record_.SetLevelCrossed(worldNumber, level)) SaveData();
}

}  // namespace dozen
