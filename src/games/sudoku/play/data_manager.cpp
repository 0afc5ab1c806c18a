/*
 * Loads the levels of each board size and keeps the progress made in them. Levels live in memory,
 * one catalogue a size, while the highest solved id and the best times go straight to the stored
 * preferences under keys that start with the size's name. Most calls work on `currentGameType`, so
 * it must be set first.
 */
#include "games/sudoku/play/data_manager.h"

#include <stdexcept>

#include "engine/assets.h"
#include "engine/device.h"
#include "engine/stored_int.h"
#include "platform/log.h"

namespace dozen::Sudoku {
namespace {

// None has a prefix of its own, so a call made before a size is chosen does not touch a real
// size's progress.
std::string_view KeyPrefix(GameType type) { return type == GameType::None ? "None" : SizeOf(type).name; }

// Saved progress is found by this exact spelling; changing it would orphan what players have
// stored.
StoredInt HighestSolved(GameType type) { return {.key = fmt::format("{}SuccessFulLevel", KeyPrefix(type))}; }

std::string BestTimeKey(GameType type, int id) {
  return fmt::format("{}BestClearanceTime{}", KeyPrefix(type), id);
}

}  // namespace

std::string Schedule::Shown() const { return fmt::format("{:02}/{}", solved, total); }

void DataManager::OnInit() {
  for (const BoardSize& size : kBoardSizes) {
    // One try for each size, so a bad file does not stop the others from loading.
    try {
      const std::optional<std::string> text = Assets::ReadText(size.levelFile);
      if (!text) throw std::runtime_error("the file is missing");
      ForSize(catalogues_, size.type).levels = ParseLevels(size, *text);
    } catch (const std::exception& error) {
      Log::Error("cannot load the levels in {}: {}", size.levelFile, error.what());
    }
  }
}

int DataManager::GetTotalLevel() const {
  if (currentGameType != GameType::None) return std::ssize(ForSize(catalogues_, currentGameType).levels);
  Log::Info("no board size is chosen");
  return -1;
}

const SudokuLevel* DataManager::GetCurrentLevel() const {
  if (currentGameType == GameType::None) return nullptr;
  const auto& [levels, id] = ForSize(catalogues_, currentGameType);
  // Ids count from 1, so id 1 is levels[0], and the initial id of 0 gives null. The pointer leads
  // into the catalogue and is good until its levels are loaded again.
  return id >= 1 && id <= std::ssize(levels) ? &levels[id - 1] : nullptr;
}

void DataManager::SetCurrentLevel(int id) {
  if (currentGameType != GameType::None) ForSize(catalogues_, currentGameType).currentId = id;
}

int DataManager::GetSuccessFulLevel() const { return HighestSolved(currentGameType).Get(0); }

void DataManager::SaveSuccessFulLevel(int id) { HighestSolved(currentGameType).RaiseTo(id); }

std::optional<ClockTime> DataManager::GetCurrentLevelBestClearanceTime(int id) const {
  const std::string key = BestTimeKey(currentGameType, id);
  // Tells a time that was never saved, which is normal, from one that cannot be read, which is
  // logged.
  if (!Prefs().HasKey(key)) return std::nullopt;
  const std::optional<ClockTime> time = ClockTime::FromStored(Prefs().GetString(key));
  if (!time) Log::Warning("the saved value {} is damaged and is ignored", key);
  return time;
}

void DataManager::SetCurrentLevelBestClearanceTime(int id, ClockTime time) {
  const std::optional<ClockTime> best = GetCurrentLevelBestClearanceTime(id);
  // A damaged time counts as none, so the next one replaces it. An equal time is not written.
  if (!best || time < *best) Prefs().SetString(BestTimeKey(currentGameType, id), time.Stored());
}

std::array<Schedule, 3> DataManager::GetMainMenuPanelModelSchedule() const {
  std::array<Schedule, 3> schedules;
  for (const BoardSize& size : kBoardSizes) {
    ForSize(schedules, size.type) = {HighestSolved(size.type).Get(0),
                                     static_cast<int>(ForSize(catalogues_, size.type).levels.size())};
  }
  return schedules;
}

}  // namespace dozen::Sudoku
