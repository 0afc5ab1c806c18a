// Every screen of the hub and of each game, in each language: nothing on them may be in the other one.
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <functional>
#include <map>

#include "app/desktop_host.h"
#include "app/sheet.h"
#include "engine/scenes.h"
#include "games/ballpath/play/board.h"
#include "games/blocks/play/game_play.h"
#include "games/blocks/rules/document.h"
#include "games/brisolt/play/tile_region.h"
#include "games/brisolt/rules/hex.h"
#include "games/drawlines/play/game_manager.h"
#include "games/drawlines/play/levels_table.h"
#include "games/drawlines/play/mission.h"
#include "games/kelvaro/play/scene_context.h"
#include "games/klotski/play/bar_region.h"
#include "games/klotski/play/game_state.h"
#include "games/oneline/play/path_reader.h"
#include "games/oneline/rules/grid_manager.h"
#include "games/shikaku/play/game_data.h"
#include "games/sudoku/play/game_panel.h"
#include "platform/share.h"
#include "platform/social.h"
#include "style/screens.h"
#include "tests/games/twinkle/twinkle_test.h"
#include "tests/player/player_test.h"
#include "tools/levels/ballpath/solver.h"
#include "tools/levels/kelvaro/solver.h"
#include "tools/levels/klotski/solver.h"
#include "tools/levels/sudoku/solver.h"

namespace dozen {
namespace {

using platform::Language;

// Turns UTF-8 into code points, so that characters can be judged by range. The text must be well
// formed; a sequence cut off at the end yields what its bytes give, without reading past them.
std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length, and the mask below keeps its payload bits. For the
    // full-width colon, EF BC 9A, the length is 3 and the mask 0x0F, which gives 0x0F, then 0x3FC,
    // then 0xFF1A.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) code = code << 6 | (text[i + k] & 0x3F);
    out.push_back(code);
    i += length;
  }
  return out;
}

// Besides the ideographs, the ranges take in Chinese punctuation and the full-width forms, so a
// full-width colon after an English word counts as Chinese. The multiplication sign lies outside
// them and belongs to both languages.
bool IsChinese(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool IsLatin(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// What in `text` is not in `language`: a Chinese character, or a mark run into the next word, in English;
/// a word of two or more Latin letters in Chinese. Numbers, symbols and the product's name belong to both.
std::string Foreign(std::string_view text, Language language) {
  const std::u32string codes = Decode(text);
  if (language == Language::English) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
      // In English the whole text is returned, as one such character spoils it; in Chinese only
      // the offending word is.
      if (IsChinese(codes[i])) return std::string(text);
      // A sentence mark with no space after it.
      if (i > 0 && std::u32string_view(U"!?,:").find(codes[i - 1]) != std::u32string_view::npos &&
          IsLatin(codes[i])) {
        return std::string(text);
      }
    }
    return "";
  }
  std::string word;
  // Goes one step past the end, so that a word that closes the text is judged as well: in "1000
  // coins" the word is complete only there.
  for (std::size_t i = 0; i <= codes.size(); ++i) {
    if (i < codes.size() && IsLatin(codes[i])) {
      // Nothing is lost in the cast, since IsLatin lets only ASCII letters through.
      word.push_back(static_cast<char>(codes[i]));
      continue;
    }
    // A single letter passes, so the x in "5x5" is no word. The name is compared with its capital,
    // and another spelling is reported.
    if (word.size() >= 2 && word != "Dozen") return word;
    word.clear();
  }
  return "";
}

TEST(ForeignText, IsAChineseCharacterInEnglishOrALatinWordInChinese) {
  EXPECT_EQ(Foreign("Level 1", Language::English), "");
  EXPECT_EQ(Foreign("新手 01", Language::English), "新手 01");
  EXPECT_EQ(Foreign("用时：", Language::English), "用时：");
  EXPECT_EQ(Foreign("Time：", Language::English), "Time：");
  EXPECT_EQ(Foreign("Congratulations!Get 1 tool.", Language::English), "Congratulations!Get 1 tool.");
  EXPECT_EQ(Foreign("欢迎 Dozen 4×4 5x5 3/64", Language::Chinese), "");
  EXPECT_EQ(Foreign("1000 coins", Language::Chinese), "coins");
  EXPECT_EQ(Foreign("剩余3次机会 Spin", Language::Chinese), "Spin");
}

// The walks below are free functions that get the fixture itself, hence the public members and the
// using lines. The parameter is the name of a walk and the display language.
class Languages : public PlayerTest,
                  public testing::WithParamInterface<std::tuple<std::string_view, Language>> {
 public:
  Languages() {
    // Set in the constructor because each walk starts the app by itself and the language must be
    // in the options by then.
    options.settings.language = std::get<1>(GetParam());
    options.preferences.emplace_back("Rated", 1);
  }
  Language language() const { return std::get<1>(GetParam()); }

  using PlayerTest::driver;
  using PlayerTest::LoadTestScene;
  using PlayerTest::options;
  using PlayerTest::Start;
  using PlayerTest::StartAsNewPlayer;

  /// Every label in view and every sheet that the host was asked to show.
  void Check() {
    for (const SeenObject& object : driver->Tree()) {
      if (object.text) Judge(*object.text, object.path);
    }
    // Taking the calls also empties the record, so each sheet is judged once, at the first check
    // after it was asked for.
    for (const platform::RecordedCall& call : driver->host.TakeCalls()) {
      if (call.method != "ShowTips") continue;
      for (const auto& argument : call.args) {
        if (const auto* text = std::get_if<std::string>(&argument)) Judge(*text, "host " + call.method);
      }
    }
  }

  // Notes a foreign text and lets the walk go on, so that one run lists them all. A text met again
  // keeps the place where it was first seen.
  void Judge(const std::string& text, const std::string& where) {
    if (!Foreign(text, language()).empty()) {
      found_.try_emplace(text, fmt::format("{} in {}", where, driver->Scene()));
    }
  }

  /// Taps, waits for what opens, and reads the screen.
  void Go(std::string_view path, double seconds = 1.2) {
    driver->Tap(path);  // Throws, naming what is in the way, so that the walk stops where it went wrong.
    driver->Wait(seconds);
    Check();
  }
  // Reads the screen after each tap, so the pages passed on the way are judged too and not just
  // the last.
  void Go(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) Go(path);
  }
  void Back(double seconds = 1.2) {
    driver->Press(Key::Back);
    driver->Wait(seconds);
    Check();
  }
  void Settle(double seconds) {
    driver->Wait(seconds);
    Check();
  }

  // Reports here because a walk may stop anywhere: googletest still calls this after a tap has
  // thrown, so what was found until then is listed.
  void TearDown() override {
    std::string list;
    for (const auto& [text, where] : found_) {
      std::string shown = text;
      // Keeps each text on one line of the report. The search goes on from the same place, which
      // now holds a backslash, so it moves on to the next line break.
      for (std::size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at)) {
        shown.replace(at, 1, "\\n");
      }
      list += fmt::format("\n  \"{}\" ({})", shown, where);
    }
    EXPECT_TRUE(found_.empty()) << found_.size() << " texts in the other language:" << list;
  }

 private:
  std::map<std::string, std::string> found_;
};

// Each walk starts the app as it needs and may end anywhere.

void WalkHub(Languages& t) {
  t.StartAsNewPlayer();
  t.Check();
  t.Go({"Policy", "MoreGames", "Accept", "Before/Ok", "Collect", "BtnRegister", "sign1",
        "RegisterPage/Card/Close"});
  t.Go({"BtnOpinion", "Close", "BtnMoreGames", "BtnEliminate"});
  t.Back();
  // Kelvaro opens once in a run; the second time the hub says why it does not.
  t.Go({"BtnKelvaro", "BtnBack"});
  t.Go("BtnKelvaro");
}

void WalkStore(Languages& t) {
  t.options.settings.appId = "org.dozen.lenovo";
  t.Start();
  t.Check();
  // In English the store must be absent, so the walk ends after reading the hub.
  if (t.language() == Language::English) {
    EXPECT_FALSE(t.driver->Sees("store")) << "coins are sold with Chinese texts only";
    return;
  }
  t.Go({"store", "Buy"});
}

/// The sheets that the desktop stands in for the phone's own dialogs with: the store account, a payment,
/// pages that are not set, the games service and sharing.
void WalkHostSheets(Languages& t) {
  t.Start();
  // An empty screen, so that the texts judged are those of the sheets.
  t.LoadTestScene([] { style::NewScreen(); });
  // The driver's host only records what it is asked. The sheets come from the desktop's own host,
  // so one is made here.
  DesktopHost host;
  const auto social = platform::MakeDesktopSocial(t.language(), ShowNotice);
  const auto share = platform::MakeDesktopShareChooser(t.driver->system, t.language(), ShowNotice);
  const std::function<void()> asks[] = {
      [&] { host.loginVivoAccount(); },
      [&] { host.doPay(1000); },
      [&] { host.GoRate(1); },
      [&] { host.GoMoreGame(1); },
      [&] { host.GoPrivacy(1); },
      [&] { social->ShowLeaderboard(); },
      [&] { social->ShowAchievements(); },
      [&] {
        using platform::ShareIntent;
        share->Share({ShareIntent::kActionSend, "text/plain", {{ShareIntent::kExtraText, "Dozen"}}});
      },
  };
  // Each sheet is confirmed before the next is asked for, as all of them are found under the same
  // path.
  for (const auto& ask : asks) {
    ask();
    t.Settle(0.5);
    t.Go("Sheet/Content/Confirm", 0.5);
  }
  Instantiate("Prefabs/RateIt").SetName("RateIt");  // What a game offers now and then after a level.
  t.Settle(0.5);
  t.Go("RateIt/Bg/No");
}

void WalkKelvaro(Languages& t) {
  t.Start();
  t.Go({"BtnKelvaro", "BtnLevel"});
  // Kept across the pause below, which must therefore resume this board and not build a new one.
  Kelvaro::GameFieldManager& field = FindComponent<Kelvaro::SceneContext>()->game.gfManager;
  t.Go({"BtnPause", "BtnContinue"});
  // The squares to tap, in order, solved from the board as it stands. value() throws if there is
  // no solution, which ends the walk.
  const Kelvaro::Taps taps = Kelvaro::Solve(field.board).value();
  for (const int square : taps) {
    t.driver->Tap(Driver::PixelOf(field.Squares().at(square)->node()));
    // Lets the board come to rest before the next square's position is read.
    t.driver->Wait(0.6);
  }
  t.Settle(1.5);
  t.Go({"BtnHome", "BtnBack"});
}

void WalkBlocks(Languages& t, std::string_view board) {
  t.Start();
  t.Go({"BtnEliminate", board});
  if (t.driver->CanTap("Skip")) t.Go("Skip");  // The guided first game.
  t.Go("Tools/Refresh");                       // No coins.
  if (board == "tenfold") {
    for (const char* mode : {"timer", "plus", "bomb"}) {  // Each mode shows its lesson the first time.
      t.Go({"paused", "SettingContent/Modes", mode});
      // Leafs through a lesson of unknown length: Ok where there is one, otherwise Skip, until the
      // board can be paused again. Five pages are the limit, so a lesson that does not end makes
      // the next tap fail instead of looping.
      for (int page = 0; page < 5 && !t.driver->CanTap("paused"); ++page) {
        t.Go(t.driver->CanTap("Ok") ? "Ok" : "Skip");
      }
    }
  }
  t.Go({"paused", "SettingContent/Home"});
}

void WalkTenfold(Languages& t) { WalkBlocks(t, "tenfold"); }
void WalkHexa(Languages& t) { WalkBlocks(t, "hexaShape"); }

/// A saved game that is lost as soon as it is played on: by the clock, by a bomb, or by a full board.
void LoseBlocks(Languages& t, blocks::GameMode mode, std::string_view rows, std::string shape) {
  using namespace blocks;
  // Three equal shapes make it certain what the first slot of the tray holds. The two seconds on
  // the clock run out within the six that the walk watches.
  GameDocument game{
      .currentScore = 10, .timerValue = 2, .currentMode = mode, .suggestedObjects = {shape, shape, shape}};
  Cell at;
  for (const char mark : rows) {
    // Reads the rows as a drawing: # is a block, 1 a block with a bomb one move from going off,
    // and a slash starts the next row. Thus ".#/1" puts a block at row 0, column 1, and a block
    // with a bomb at row 1, column 0.
    if (mark == '#' || mark == '1') game.blocks.push_back({at, {1, 0, 0}});
    if (mark == '1') game.bombs.push_back({at, 1});
    at = mark == '/' ? Cell{at.rowId + 1, 0} : Cell{at.rowId, at.columnId + 1};
  }
  // Marks every mode's lesson as seen, so the saved game opens straight on its board. The keys
  // differ in the case of one letter and must stay as they are.
  for (const char* key :
       {"Classic_playedBefore", "Timer_playedBefore", "Plus_playedbefore", "Bomb_playedbefore"}) {
    t.options.preferences.emplace_back(key, 1);
  }
  t.options.preferences.emplace_back("GameData", game.Text());
  t.Start();
  t.Go({"BtnEliminate", "tenfold"});
  // The clock and the full board end the game by themselves; a bomb counts moves, so one shape has
  // to be put down.
  if (mode == GameMode::bomb) {
    GamePlay& play = *GamePlay::instance();
    const Ref<Block> held = play.tray->ShapeIn(0);
    const Vec2 grip = Driver::PixelOf(play.tray->Slot(0));
    t.driver->Down(grip);
    // Moves the finger by the distance from the held shape to the cell, measured after the press
    // so that any shift it causes is included. With the finger at (200, 1500), the shape at (200,
    // 1400) and the cell at (500, 900), the finger goes to (500, 1000).
    t.driver->Move(grip + Driver::PixelOf(play.board->ImageOf({5, 5}).node()) -
                   Driver::PixelOf(*held->ColliderObject));
    t.driver->Up();
  }
  for (int second = 0; second < 6; ++second) t.Settle(1);  // The banner, then the lost game's screen.
  t.Go("Card/Home");
}

void WalkBlocksClock(Languages& t) { LoseBlocks(t, blocks::GameMode::timer, "#", "Dot"); }
void WalkBlocksBomb(Languages& t) { LoseBlocks(t, blocks::GameMode::bomb, "1", "Dot"); }
void WalkBlocksFull(Languages& t) {
  // Ten rows of ten, with two gaps in each row and column, so no line is complete. The gaps step
  // one column to the right from row to row and never touch side by side, which leaves no room for
  // a big square.
  LoseBlocks(t, blocks::GameMode::classic,
             ".####.####/#.####.###/##.####.##/###.####.#/####.####./"
             ".####.####/#.####.###/##.####.##/###.####.#/####.####.",
             "BigSquare");
}

void WalkTwinkle(Languages& t) {
  t.Start();
  t.Go({"BtnEliminate", "twinkle"});
  t.Settle(3);
  t.Go({"btnRefresh", "PauseButton"});
  t.Go("btnExit");
}

/// A stored game of level 1 on `rows`, in which the pair in the bottom row at column `x` is popped.
void PopTwinklePair(Languages& t, std::initializer_list<std::string> rows, int score, int x) {
  using namespace twinkle;
  t.options.preferences.insert(t.options.preferences.begin(), {{"TwinkleGameState", 1},
                                                               {"TwinkleLevel", 1},
                                                               {"TwinkleScore", score},
                                                               {"TwinkleSlots", WriteBoard(BoardOf(rows))}});
  t.Start();
  t.Go({"BtnEliminate", "twinkle"});
  t.Settle(3);
  TwinkleGamePlay& game = *TwinkleGamePlay::instance();
  // The first tap selects the pair and the second pops it.
  for (int tap = 0; tap < 2; ++tap)
    t.driver->Tap(Driver::PixelOf(*game.StarBack, game.geometry.PositionOf(x, 9)));
  for (int second = 0; second < 8; ++second) t.Settle(1);  // The leftover stars' bonus, and what follows.
}

void WalkTwinkleLevelUp(Languages& t) {
  // Popping the two 1s leaves a 2 and a 3 with no pair, which ends the level. The stars left over
  // are few enough for the bonus to carry the game to level 2.
  PopTwinklePair(t, {"1123"}, 0, 0);
  EXPECT_EQ(twinkle::TwinkleGamePlay::instance()->currentLevel, 2);
}

void WalkTwinkleLoss(Languages& t) {
  // Only the two 5s at the right end match. Once they are popped, the 1 and the 2 above fall into
  // their place, and none of the 18 stars left has an equal neighbour. The 580 points stored do
  // not save the level.
  PopTwinklePair(t, {"1212121212", "3434343455"}, 580, 9);
  t.Go("PlayAgain");
}

void WalkStackwell(Languages& t) {
  t.Start();
  t.Go({"BtnEliminate", "stackwell"});
  t.Go({"ContinueButton", "InGameUI/Pause", "GamePause/ContinueButton"});
  // Pieces dropped without steering pile up until the game is lost. The limit only keeps the loop
  // from running for ever.
  for (int tap = 0; tap < 100 && !t.driver->CanTap("GameOver/HomeButton"); ++tap) t.Go("Controls/Down", 0.3);
  t.Go("GameOver/HomeButton");
}

void WalkBrisolt(Languages& t) {
  t.Start();
  t.Go({"BthShape", "World", "Level1"});
  t.Go({"Footer/Hint", "Footer/Hint", "Header/Back", "Content/Continue"});
  using namespace Brisolt;
  TileRegion& region = *TileRegion::instance();
  for (const Piece* piece : region.pieces()) {
    // These pieces have no place in the solution and stay where they are.
    if (piece->info.isRedundant) continue;
    const Vec2 grip = Driver::PixelOf(piece->node());
    t.driver->Down(grip);
    t.driver->Wait(0.1);
    // The piece's position is read again after the press, so the finger moves by what is really
    // left to its target.
    t.driver->Move(grip + Driver::PixelOf(region.node(), GetLocalPosition(piece->info.center())) -
                   Driver::PixelOf(piece->node()));
    t.driver->Up();
    t.driver->Wait(0.1);
  }
  for (int second = 0; second < 3; ++second) t.Settle(1);
  t.Go("Next");
}

void WalkLinkway(Languages& t) {
  t.Start();
  t.Go("BtnDrawline");
  t.Go({"HowToPlay", "Header/Back", "Options", "Reset", "NoButton", "Header/Back"});
  t.Go({"Footer/Exit", "ExitButtons/Panel/Quit", "NoButton", "ExitButtons/Panel/Close", "Mission-4"});
  t.Go("Level-1", 0.1);
  // Judge only notices the other language. The exact English wording and the space after the colon
  // need checks of their own.
  if (t.language() == Language::English) {
    EXPECT_EQ(t.driver->TextOf("LevelText/Level"), "Level 1");
    EXPECT_THAT(t.driver->TextOf("Clock/Time"), testing::MatchesRegex("Time: [0-9]+"));
  }
  t.Go("PauseButton");
  t.Go("Continue");
  DrawLines::GameManager& game = *FindComponent<DrawLines::GameManager>();
  using namespace DrawLines;
  // Level ids count from 1 and the list from 0, so level 1 is read at index 0.
  const std::vector<DotsPair> pairs =
      Mission::wantedMission()->levelsManagerComponent.levels.at(LevelsTable::currentLevelID() - 1).dotsPairs;
  for (const auto& pair : pairs) {
    // Draws the pair's stored path in one stroke, from its first cell through every cell to the
    // last.
    const DrawLines::BoardView& grid = *game.grid;
    t.driver->Down(Driver::PixelOf(grid.node(), grid.CentreOf(pair.path.front())));
    for (const int cell : pair.path) t.driver->Move(Driver::PixelOf(grid.node(), grid.CentreOf(cell)));
    t.driver->Up();
  }
  t.Settle(1.5);
}

void WalkWendary(Languages& t) {
  t.Start();
  t.Go({"BtnWendary", "Play", "Bar/Pause", "ToMenu", "Header/Back", "Header/Back"});
  t.Go({"Classic", "World_Item", "Level1"});
  using namespace Wendary;
  // Read only now, because the board opened by Play was left again on the way to Level1.
  const Board& board = *Board::instance();
  // The middle of a cell in pixels. On a board 400 units wide with 4 columns, column 1 gives 1.5 *
  // 400 / 4 = 150 units.
  const auto pixel = [&board](Vec2 cell) {
    return Driver::PixelOf(board.node(), (cell + 0.5f) * board.node().Size() / Vec2(board.level().size));
  };
  const std::vector<Move> moves = Solve(board.level()).value();
  for (const Move& move : moves) {
    t.driver->Drag(pixel(move.from), pixel(move.to), 2);
    t.driver->Wait(0.05);
  }
  // The ball's run has no fixed length, so the screen is read every 0.4 seconds for up to 8
  // seconds, until the next level is offered.
  for (int wait = 0; wait < 20 && !t.driver->Sees("Content/Next"); ++wait) t.Settle(0.4);  // The ball's run.
  t.Go("Content/Next");
}

void WalkSudoku(Languages& t) {
  t.Start();
  t.Go({"BtnSudoku", "Four_btn", "Level1"});
  for (const char* step : {"Step_btn_01", "Step_btn_02", "Step_btn_03"})
    t.Go(step, 1.5);  // The first board teaches.
  t.Go("GoHelp_btn", 1.5);
  // Without this check the loop below could pass without having read a single page.
  EXPECT_TRUE(t.driver->CanTap("NextPage_btn"));
  for (int page = 0; page < 4 && t.driver->CanTap("NextPage_btn"); ++page) t.Go("NextPage_btn", 1.5);
  t.Back();
  t.Go({"Pause_btn", "Continue_btn"});
  Sudoku::GamePanel& board = t.driver->Find("PalaceGridBoxBG")->Parent()->Get<Sudoku::GamePanel>();
  Sudoku::Digits topic;
  std::vector<int> empty;
  for (const Sudoku::GridItem* cell : board.Cells()) {
    // The size before the push is this cell's own index: with two cells read, the third is number
    // 2. Emptiness goes by the text in view, so a cell filled during the lesson is not filled
    // again.
    if (cell->valueText->text.empty()) empty.push_back(std::ssize(topic));
    topic.push_back(cell->topicValue);
  }
  const Sudoku::Digits solution = Sudoku::Solve(board.size, topic).value().solution;
  for (const int index : empty) {
    t.driver->Tap(Driver::PixelOf(board.Cells()[index]->node()));
    // The cell is chosen first, then its digit. The digits start at 1 and the buttons at 0, so a 3
    // is the child at index 2.
    t.driver->Tap(Driver::PixelOf(*board.candidateNumberBox->Children()[solution[index] - 1]));
  }
  t.Settle(1.5);
  if (t.language() == Language::English) {
    EXPECT_THAT(t.driver->TextOf("BOX/TimerText"), testing::StartsWith("Time: "));
  }
}

void WalkKlotski(Languages& t) {
  t.Start();
  t.Go({"BtnKlotski", "World2", "World1", "Footer/Shop", "Close", "Level1", "Header/Back",
        "Content/Continue"});
  using namespace Klotski;
  const std::vector<Move> moves = Solve(GameState::Get().LoadedLevelNode.value().layout).value();
  for (const Move& move : moves) {
    // Looked up afresh for each move, as a bar may have been moved before. The drag starts on the
    // bar and goes as many cells as the move says, at barSize for each.
    const Bar& bar = *BarRegion::instance()->listBars()[move.bar];
    t.driver->Drag(Driver::PixelOf(bar.node()), Driver::PixelOf(bar.node(), Vec2(move.amount) * bar.barSize),
                   2);
  }
  t.Settle(1.5);
}

void WalkPlumber(Languages& t) {
  t.options.preferences.emplace_back("LastSpinDate", std::string("0"));  // The daily wheel is due.
  t.Start();
  t.Go("BtnPlumber");
  t.Go("Spin");
  // Texts that come and go within these ten seconds are not read, only those that stand at the
  // end.
  t.Settle(10);
  t.Back();
  t.Go({"Easy", "Easy_1", "Footer/Hint"});  // The hint solves the first level.
  t.Settle(3);
}

void WalkOneLine(Languages& t) {
  t.Start();
  t.Go({"BtnOneLine", "World2", "Close", "World1", "Level1", "Header/Back", "Content/Resume"});
  using namespace OneLine;
  const PathReader& figure = *FindComponent<PathReader>();
  const std::vector<Ways> ways = figure.drawing().ways();
  const std::vector<SolutionStep> steps = SolutionOf(ways);
  // The start of the first step and then the end of each, so a figure of n steps gives n + 1
  // points to pass in one stroke.
  std::vector<int> points{steps.at(0).pass.From(ways)};
  for (const SolutionStep& step : steps) points.push_back(step.pass.To(ways));
  const auto pixel = [&](int point) {
    return Driver::PixelOf(figure.node(), GridManager::GetPosForGrid(point));
  };
  t.driver->Down(pixel(points.front()));
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Moves in quarters, so that the finger is seen between the points as well: from 100 to 200 it
    // passes 125, 150 and 175.
    for (int move = 1; move <= 4; ++move)
      t.driver->Move(Lerp(pixel(points[i - 1]), pixel(points[i]), move / 4.0f));
  }
  t.driver->Up();
  t.Settle(1.7);
}

void WalkFill(Languages& t) {
  // The last tip was used a moment ago, so the tip panel counts down to the next.
  constexpr std::int64_t kStampOffset = (719162 - 50) * std::int64_t{86400};
  t.options.preferences.emplace_back("tipRemain", 0);
  // Stored as text, since a count of seconds this large does not fit into 32 bits.
  t.options.preferences.emplace_back("tipStart",
                                     std::to_string(static_cast<std::int64_t>(t.options.now) + kStampOffset));
  t.Start();
  t.Go("BtnFill");
  t.Settle(1);
  t.Go({"btneasy", "level1"});
  if (t.language() == Language::English) {
    EXPECT_THAT(t.driver->TextOf("lb_ins"), testing::HasSubstr("connected")) << "as the Chinese rule says";
  }
  t.Go("btnTip");
  // The panel is read a second time after its countdown has moved on.
  t.Settle(1);
  t.Go("btnNo");
  using namespace shikaku;
  // Each region of the level's own solution is filled by one stroke through its cells, which are
  // found on the screen by the column and row in their names.
  for (const Region& region : GameData::getInstance().grid.value().levelData().levelInfo) {
    const std::vector<Cell> cells = StrokeThrough(region);
    const auto pixel = [](Cell cell) {
      return Driver::PixelOf(*FindNode(fmt::format("spbg_{}_{}", cell.x, cell.y)));
    };
    t.driver->Down(pixel(cells.front()));
    for (const Cell cell : cells) t.driver->Move(pixel(cell));
    t.driver->Up();
  }
  t.Settle(1.7);
  t.Back(1.7);
  t.Go({"btnShop", "btnClose", "btnGC", "btnClose", "btnStart"});
}

// The walks by the names used in kWalked. A name that is only there makes at() throw, and a walk
// that is only here does not run.
const std::map<std::string_view, void (*)(Languages&)> kWalks = {
    {"hub", WalkHub},
    {"host", WalkHostSheets},
    {"store", WalkStore},
    {"kelvaro", WalkKelvaro},
    {"tenfold", WalkTenfold},
    {"hexa", WalkHexa},
    {"blocks_clock", WalkBlocksClock},
    {"blocks_bomb", WalkBlocksBomb},
    {"blocks_full", WalkBlocksFull},
    {"twinkle", WalkTwinkle},
    {"twinkle_up", WalkTwinkleLevelUp},
    {"twinkle_lost", WalkTwinkleLoss},
    {"stackwell", WalkStackwell},
    {"brisolt", WalkBrisolt},
    {"linkway", WalkLinkway},
    {"wendary", WalkWendary},
    {"sudoku", WalkSudoku},
    {"klotski", WalkKlotski},
    {"plumber", WalkPlumber},
    {"oneline", WalkOneLine},
    {"fill", WalkFill},
};

TEST_P(Languages, EveryScreenReadsInTheDisplayLanguage) { kWalks.at(std::get<0>(GetParam()))(*this); }

// Each name becomes part of a test's name, where googletest takes only letters, digits and
// underscores.
const std::string_view kWalked[] = {
    "hub",         "store",   "kelvaro",   "tenfold", "hexa",   "blocks_clock", "blocks_bomb",
    "blocks_full", "twinkle", "stackwell", "brisolt", "sudoku", "klotski",      "oneline",
    "fill",        "wendary", "linkway",   "plumber", "host",   "twinkle_up",   "twinkle_lost",
};

INSTANTIATE_TEST_SUITE_P(EveryGame, Languages,
                         testing::Combine(testing::ValuesIn(kWalked),
                                          testing::Values(Language::English, Language::Chinese)),
                         [](const auto& info) {
                           // Gives names such as hub_en and hub_zh; they must differ from one
                           // another, as these do by walk and language.
                           return fmt::format("{}_{}", std::get<0>(info.param),
                                              std::get<1>(info.param) == Language::English ? "en" : "zh");
                         });

}  // namespace
}  // namespace dozen
