/*
 * Sets a mission card up from its node's name: the number in the name selects the level file, and
 * the parsed file gives the grid size and title. The progress text and bar are filled in later
 * from the player's record.
 */
#include "games/drawlines/play/mission.h"

#include <charconv>

#include "engine/assets.h"
#include "engine/statics.h"
#include "platform/log.h"

namespace dozen::DrawLines {

std::optional<int> NumberInName(std::string_view name) {
  const std::size_t dash = name.find('-');
  if (dash == name.npos) return std::nullopt;
  int number = 0;
  const auto read = std::from_chars(name.data() + dash + 1, name.data() + name.size(), number);
  // Reading stops at the first character that is not a digit, so "Mission-3" and "Mission-3b" both
  // give 3. "Mission-" and a number too large for an int give none.
  return read.ec == std::errc() ? std::optional(number) : std::nullopt;
}

std::optional<MissionInfo>& Mission::wantedMission() { return Static<std::optional<MissionInfo>>(); }

void Mission::OnAttach() {
  node().SetTag("Mission");
  const std::optional<int> number = NumberInName(node().Name());
  if (!number) return Log::Error("Invalid Mission Name");
  ID = *number;
  LoadLevels();
  rowsNumber = levelsManagerComponent.numberOfRows;
  colsNumber = levelsManagerComponent.numberOfCols;
  missionTitle = fmt::format("{}x{}", rowsNumber, colsNumber);
}

void Mission::LoadLevels() try {
  const std::optional<std::string> text = Assets::ReadText(MissionPath(ID));
  if (!text) throw std::runtime_error("the file is missing");
  levelsManagerComponent = ParseMission(*text);
} catch (const std::exception& error) {
  Log::Error("{} cannot be read: {}", MissionPath(ID), error.what());
  // The size comes from the ID instead, so the card still gets a proper title although it has no
  // levels.
  levelsManagerComponent.numberOfRows = levelsManagerComponent.numberOfCols = SideOfMission(ID);
}

void Mission::ShowProgress(const MissionData& data) {
  constexpr int kIndent = 19;
  const int solved = data.SolvedLevels();
  // Pads an empty string to kIndent, which puts 19 spaces before a text such as "4/30".
  progress->text = fmt::format("{:{}}{}/{}", "", kIndent, solved, LevelCount());
  // A mission whose file failed has no levels, and the test avoids dividing by zero.
  bar->fillAmount = LevelCount() > 0 ? static_cast<float>(solved) / LevelCount() : 0;
}

}  // namespace dozen::DrawLines
