/*
 * Runs the level list, from choosing a difficulty to sliding into the game. The middle panel
 * covers the levels until a difficulty is picked, then moves out of the way. GameData::isLock
 * guards these moves: while it is set, taps on difficulties and levels are ignored. The game's
 * scene is loaded beside this one, and a level is opened through GameData::main, which must be set
 * by then.
 */
#include "games/shikaku/play/level_menu.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scenes.h"
#include "games/shikaku/play/content.h"
#include "games/shikaku/play/game_data.h"
#include "games/shikaku/play/game_manager.h"
#include "games/shikaku/play/localization.h"
#include "games/shikaku/play/main_script.h"
#include "games/shikaku/play/music_script.h"
#include "games/shikaku/play/transitions.h"

namespace dozen::shikaku {
namespace {

constexpr Color kSolved{0, 0.85333335f, 1, 1}, kUnsolved{0.5f, 0.5f, 0.5f, 1};
constexpr float kUncoverSeconds = 1, kCoverSeconds = 0.4f;

std::string OutOfAll(int solved) { return fmt::format("{}/{}", solved, totalLevel); }

}  // namespace

void LevelMenu::OnEnable() {
  if (FindNode(kMainMenuRoot)) Put(node(), Side::Right);
}

void LevelMenu::OnStart() {
  GameManager::getInstance().init();
  GameData::getInstance().resetData();
  Localization::FollowSystemLanguage();
  musicScript::PlagBgMusic();
  // Loaded only when its root is not there yet, so that no second copy is added.
  if (!FindNode(kGameRoot)) Scenes::LoadAdditive(kGameScene);
  refreshView();
}

void LevelMenu::refreshView() {
  const GameData& data = GameData::getInstance();
  for (int level = 0; level < totalLevel; ++level) {
    const bool solved = data.levelStates[data.difficulty][level] == 1;
    Node& button = *levelButtons[level];
    const Color color = button.Get<Panel>().color = solved ? kSolved : kUnsolved;
    button.Child("Text").Get<Text>().color = style::InkOn(color);
    button.Child("solved").SetActive(solved);
  }
  difficultyLabel->text = Localization::Get(kDifficultyNames[data.difficulty]);
  solvedLabel->text = OutOfAll(data.SolvedIn(data.difficulty));
  for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
    progress[difficulty].count->text = OutOfAll(data.SolvedIn(difficulty));
    // The cast keeps the division from being one of integers, which would leave the bar empty
    // until all levels are solved.
    progress[difficulty].bar->fillAmount = static_cast<float>(data.SolvedIn(difficulty)) / totalLevel;
  }
}

void LevelMenu::refreshLevel() {
  tween::KillAll(middle->SetY(0));
  // Lifted by hand, because a move that has been killed may not reach the OnComplete that lifts
  // it.
  GameData::getInstance().isLock = false;
}

void LevelMenu::selectDifficulty(const Node& button) {
  GameData& data = GameData::getInstance();
  if (data.isLock) return;
  Click();
  for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
    if (button.Name() == kDifficultyNames[difficulty]) data.difficulty = difficulty;
  }
  // Moves the panel by the full height of this node, which takes it off the levels.
  MoveMiddle(-node().Size().y, kUncoverSeconds);
  refreshView();
  const auto& states = data.levelStates[data.difficulty];
  // States are 0 or 1, and min_element returns the first smallest: 1, 1, 0, 1 gives index 2. With
  // every level solved it gives 0.
  ShowPageOf(std::ranges::min_element(states) - states.begin());  // The first that is not solved.
}

void LevelMenu::chooseDiff() {
  if (!GameData::getInstance().isLock) MoveMiddle(0, kCoverSeconds);
}

void LevelMenu::MoveMiddle(float y, float seconds) {
  bool& isLock = GameData::getInstance().isLock;
  isLock = true;
  tween::MoveTo(*middle, {0, y}, seconds).SetEase(Ease::OutCubic).OnComplete([&isLock] { isLock = false; });
}

void LevelMenu::clickLevel(const Node& button) {
  // Buttons are numbered from 1 and levels from 0. The label must begin with a number, or stoi
  // throws.
  OpenLevel(std::stoi(button.Child("Text").Get<Text>().text) - 1);
}

void LevelMenu::continueLevel() { OpenLevel(0); }

void LevelMenu::OpenLevel(int level) {
  GameData& data = GameData::getInstance();
  // Reading the level lifts the lock again.
  if (std::exchange(data.isLock, true)) return;
  Click();
  data.cLevel = level;
  data.main->refreshView();
  // cLevel is set before this, and the board is built only once this screen has slid away. The
  // lock stays on for the whole slide.
  Slide(node(), Side::Left).OnComplete([&data] { data.main->init(); });
  Slide(data.main->node(), Side::InView);
}

void LevelMenu::backMain() { musicScript::LeaveForHub(); }

void StartSplash::OnStart() {
  DestroyNamed("DDOL_Camera(Clone)");
  Scenes::Load(kLevelMenuScene);
}

}  // namespace dozen::shikaku
