/*
 * Checks the rules of the one-stroke game without opening it: where a grid point lies, how level
 * text becomes ways and a numbered solution, and what a player record keeps. Level text goes
 * through ParseLevel and then SolutionOf, while records make the trip through Encode and Decode.
 * Malformed level text throws, whereas bytes that cannot be read as a record give an empty result.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "games/oneline/rules/grid_manager.h"
#include "games/oneline/rules/level.h"
#include "games/oneline/rules/player_record.h"

namespace dozen::OneLine {
namespace {

TEST(Grid, PutsEachMultipleOfTenAtTheLeftEndOfItsRow) {
  // Points 1 to 10 share the top row and x follows point % 10, so 24 lies at -8/3 + 4 * 2/3 = 0.
  const std::pair<int, glm::vec2> cases[] = {
      {1, {-2, 3.7}}, {9, {10 / 3., 3.7}}, {10, {-8 / 3., 3.7}}, {20, {-8 / 3., 3.2333}}, {24, {0, 2.7667}}};
  for (const auto& [point, position] : cases) {
    EXPECT_NEAR(GridManager::GetPosForGrid(point).x, position.x, 1e-3) << point;
    EXPECT_NEAR(GridManager::GetPosForGrid(point).y, position.y, 1e-3) << point;
  }
}

TEST(LevelText, KeepsDefaultsForMissingKeysAndIgnoresOtherKeysAndWhiteSpace) {
  const std::vector<Ways> ways = ParseLevel(
      "\n {\"startingGridPosition\":12,\"endGridPositon\":13,\"solutionPosition\":5,\"other\":1}="
      "{\"startingGridPosition\":13,\"endGridPositon\":33,\"pathTag\":2,\"direction\":1,"
      "\"solutions\":\"9_e,4_xs,junk\"}\r\n");
  EXPECT_THAT(ways, testing::ElementsAre(Ways{12, 13, 5}, Ways{13, 33, 0, 2, 1, "9_e,4_xs,junk"}));
  EXPECT_FALSE(ways[1].IsOneWay());

  std::vector<std::array<int, 3>> steps;
  // Steps come out by number, not in text order: 4_xs runs from 13 to 33, 9_e runs back from 33 to
  // 13, and junk adds none.
  for (const auto& [number, pass] : SolutionOf(ways))
    steps.push_back({number, pass.From(ways), pass.To(ways)});
  EXPECT_EQ(steps, (decltype(steps){{4, 13, 33}, {5, 12, 13}, {9, 33, 13}}));
}

TEST(LevelText, RejectsWhatIsNoFigure) {
  // The last text has a good first part, so one bad part is enough to reject the whole level.
  for (const char* text : {"", "[1]", "{}", R"({"endGridPositon":"3"})", R"({"endGridPositon":-3})",
                           R"({"endGridPositon":3}={"endGridPos)"}) {
    EXPECT_THROW(ParseLevel(text), MalformedLevel) << text;
  }
}

TEST(PlayerRecord, ListsLevelsInTheOrderPassedAndOpensThreeBeyondTheHighest) {
  PlayerDataObj record;
  // With nothing passed, four levels are open, not 0 + 3; once 5 is passed, 5 + 3 = 8 are.
  EXPECT_EQ(record.LastOpenLevel(1), 4);
  for (const int level : {4, 5, 2, 4}) record.SetLevelCrossed(1, level);
  record.currentLevel[7] = 3;

  const PlayerDataObj read = Decode(Encode(record)).value();
  EXPECT_EQ(read.levelcross.at(1), "0,4,5,2");
  EXPECT_EQ(read.currentLevel.at(7), 3);
  EXPECT_EQ(read.LevelCrossedForOneWorld(1), 3);
  EXPECT_EQ(read.LastOpenLevel(1), 8);
}

TEST(PlayerRecord, DropsOnlyTheDamagedEntries) {
  PlayerDataObj record;
  // Dropped are the x, 51, the second 3, the empty entry and -2; the leading 0 stays.
  record.levelcross[1] = "0,3,x,51,3,,-2,7";
  record.levelcross[2] = "0,1";
  EXPECT_TRUE(record.DropDamagedEntries());
  EXPECT_EQ(record.levelcross[1], "0,3,7");
  EXPECT_EQ(record.levelcross[2], "0,1");
  EXPECT_FALSE(record.DropDamagedEntries());
}

TEST(PlayerRecord, RefusesBytesThatAreCutShortOrNestedWithoutEnd) {
  const std::string bytes = Encode(PlayerDataObj());
  for (std::size_t length = 0; length < bytes.size(); ++length) EXPECT_FALSE(Decode(bytes.substr(0, length)));
  // In CBOR, 0x81 opens an array of one item and 0x7F a string of open length, so neither input
  // ever closes.
  for (const char opener : {'\x81', '\x7F'}) EXPECT_FALSE(Decode(std::string(1000000, opener)));
}

TEST(PlayerRecord, RefusesNumbersThatNoIntHolds) {
  for (const nlohmann::ordered_json& number :
       {nlohmann::ordered_json(1e300), nlohmann::ordered_json(1LL << 40)}) {
    // Starting from a valid record leaves the number as the only reason to refuse it.
    nlohmann::ordered_json record = nlohmann::ordered_json::from_cbor(Encode(PlayerDataObj()));
    record["totalhints"] = number;
    std::string bytes;
    nlohmann::ordered_json::to_cbor(record, bytes);
    EXPECT_FALSE(Decode(bytes)) << number;
  }
}

}  // namespace
}  // namespace dozen::OneLine
