/*
 * Keeps the player's progress in the preferences and works out from it what the screens show. The
 * level groups and cell templates are loaded once, when the manager is built, while progress is
 * read from the preferences again at every call, so no copy in memory can go stale. Completion,
 * average time and hinted cells are stored under keys made from the group's upper-case name, so
 * renaming a group cuts it off from its saved progress. Finishing a level raises the completed
 * level first and then updates the average, which depends on the new count.
 */
#include "games/pipes/play/game_manager.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/stored_int.h"
#include "platform/log.h"
#include "platform/strings.h"
#include "style/basics.h"

namespace dozen::Plumber {
namespace {

constexpr const char* kGroupKey = "CurrentLevelGroupIndex";
constexpr const char* kLevelKey = "currentLevelNo";
constexpr const char* kSpinKey = "LastSpinDate";

// The moment of the last spin is kept in ticks since 1601.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsTo1970 = 11'644'473'600;

// The offset from 1601 is added as an integer after the clock has been rounded, so the large sum
// loses no precision. Zero seconds since 1970 gives 116,444,736,000,000,000 ticks.
std::int64_t TicksNow() {
  return kSecondsTo1970 * kTicksPerSecond + std::llround(Calendar::Now() * kTicksPerSecond);
}

StoredInt Rank() { return {"CurrentStarLevelget", 1, 10'000}; }
StoredInt CurrentStar() { return {"CurrentStar"}; }
// The lower bound is 1 because StarLevelProgress and AddStar divide by this value.
StoredInt TotalStar() { return {"TotalStar", 1}; }
constexpr int kFirstTotalStar = 3;

StoredInt Completed(const LevelGroup& group) {
  return {"Completed_" + group.UpperCaseName(), 0, group.TotalLevel};
}
std::string AverageKey(const LevelGroup& group) { return "AverageTime_" + group.UpperCaseName(); }

float AverageCompletedTime(const LevelGroup& group) {
  constexpr float kLongest = 1e8f;
  const float average = Prefs().GetFloat(AverageKey(group));
  // A NaN fails the first comparison, so it is rejected along with negative and huge values. The
  // upper limit also keeps the cast to int in AverageCompletedTimeString in range.
  if (average >= 0 && average < kLongest) return average;
  Log::Warning("the saved value {} is damaged and is ignored", AverageKey(group));
  return 0;
}

template <class Entry>
std::vector<Entry> LoadList(const char* path, std::vector<Entry> (*parse)(std::string_view)) {
  try {
    return parse(Assets::ReadText(path).value_or(""));
  } catch (const MalformedData& fault) {
    // An empty list lets the manager be built, but currentLevelGroup() throws on it, because at()
    // checks the index.
    Log::Error("{} cannot be read: {}", path, fault.what());
    return {};
  }
}

}  // namespace

GameManager::GameManager()
    : levelGroups(LoadList(kGroupsPath, ParseGroups)),
      cellTemplates(LoadList(kTemplatesPath, ParseTemplates)) {}

int GameManager::CurrentLevelGroupIndex() const {
  // The setters store what they are given, and the range is stated here, on reading. The range for
  // the level number comes from the current group, so the same stored number is measured against
  // another limit once the group changes.
  return StoredInt{kGroupKey, 0, static_cast<int>(levelGroups.size()) - 1}.Get(0);
}
void GameManager::SetCurrentLevelGroupIndex(int index) { Prefs().SetInt(kGroupKey, index); }
int GameManager::CurrentLevelNo() const {
  return StoredInt{kLevelKey, 1, currentLevelGroup().TotalLevel}.Get(1);
}
void GameManager::SetCurrentLevelNo(int levelNo) { Prefs().SetInt(kLevelKey, levelNo); }

int GameManager::StarLevel() { return Rank().Get(1); }

float GameManager::StarLevelProgress() {
  return static_cast<float>(CurrentStar().Get(0)) / static_cast<float>(TotalStar().Get(kFirstTotalStar));
}

// Stars count towards the next rank, and what is left over carries on. From rank 1 with 2 of 3
// stars, adding 2 makes 4: one star stays, the rank becomes 2, and the next rank needs 3 * 2 * 3 /
// 2 = 9. Rank 3 then asks for 18.
void GameManager::AddStar(int stars) {
  const int now = CurrentStar().Get(0) + stars, needed = TotalStar().Get(kFirstTotalStar);
  CurrentStar().Set(now % needed);
  if (now < needed) return;
  const int rank = StarLevel() + 1;
  Rank().Set(rank);
  TotalStar().Set(kFirstTotalStar * rank * (rank + 1) / 2);
}

void GameManager::SetLastSpin() { Prefs().SetString(kSpinKey, std::to_string(TicksNow())); }

// This question can also write: without a readable moment it stores the present one and answers
// false. The wait is over at exactly 24 hours, since the comparison includes equality.
bool GameManager::CanSpin() {
  if (const auto lastSpin = ParseNumber<std::int64_t>(Prefs().GetString(kSpinKey))) {
    return *lastSpin <= TicksNow() - Calendar::kSecondsPerDay * kTicksPerSecond;
  }
  // On a first run there is no key, so the wait begins without a warning.
  if (Prefs().HasKey(kSpinKey)) Log::Warning("the saved value {} is damaged and is ignored", kSpinKey);
  SetLastSpin();
  return false;
}

int CompletedLevel(const LevelGroup& group) { return Completed(group).Get(0); }

void SetLevelCompleted(const LevelGroup& group, int levelNo, float seconds) {
  // Raised before the count is read, so that the count includes this level. With an average of 60
  // over two levels, finishing level 3 in 90 seconds gives (60 * 2 + 90) / 3 = 70. Replaying an
  // older level leaves the count as it is, and its time weighs as one part in that count.
  Completed(group).RaiseTo(levelNo);
  const auto count = static_cast<float>(CompletedLevel(group));
  Prefs().SetFloat(AverageKey(group), std::abs(AverageCompletedTime(group) * (count - 1) + seconds) / count);
}

namespace {

std::string HintedKey(const LevelGroup& group, int levelNo) {
  return fmt::format("Hinted_{}_{}", group.UpperCaseName(), levelNo);
}

}  // namespace

// No stored text gives an empty list, while one unreadable or negative entry discards the whole
// list. Whether the cells exist on the board is left to FixHintedCells, which knows the level.
std::optional<std::vector<int>> HintedCells(const LevelGroup& group, int levelNo) {
  std::vector<int> cells;
  const std::string text = Prefs().GetString(HintedKey(group, levelNo));
  if (text.empty()) return cells;
  for (const std::string_view entry : Split(text, ',')) {
    const std::optional<int> cell = ParseNumber<int>(entry, 0, std::numeric_limits<int>::max());
    if (!cell) return std::nullopt;
    cells.push_back(*cell);
  }
  return cells;
}

void SetHintedCells(const LevelGroup& group, int levelNo, const std::vector<int>& cells) {
  if (cells.empty()) return Prefs().DeleteKey(HintedKey(group, levelNo));
  // Cells 3, 7 and 12 become "3,7,12", the form that HintedCells splits again.
  Prefs().SetString(HintedKey(group, levelNo), fmt::format("{}", fmt::join(cells, ",")));
}

std::string CompletedText(const LevelGroup& group) {
  return fmt::format("{} / {}", CompletedLevel(group), group.TotalLevel);
}

namespace {

/// The Chinese names of the groups that ship, by their English ones; another group shows its own name.
std::string ChineseName(const LevelGroup& group) {
  constexpr Translated kNames[] = {
      {"简单", "Easy"}, {"中等", "Medium"}, {"困难", "Hard"}, {"专家", "Expert"}};
  for (const Translated& name : kNames) {
    if (group.LevelGroupName == name.english) return std::string(name.chinese);
  }
  return group.LevelGroupName;
}

}  // namespace

std::string GroupName(const LevelGroup& group) { return Tr(ChineseName(group), group.LevelGroupName); }
std::string GroupTitle(const LevelGroup& group) { return Tr(ChineseName(group), group.UpperCaseName()); }

std::string AverageCompletedTimeString(const LevelGroup& group) {
  // The fraction is cut off, so 65.9 seconds shows as "01 : 05". Minutes do not roll over into
  // hours: 3700 seconds shows as "61 : 40".
  const int seconds = static_cast<int>(AverageCompletedTime(group));
  return fmt::format("{:02} : {:02}", seconds / 60, seconds % 60);
}

}  // namespace dozen::Plumber
