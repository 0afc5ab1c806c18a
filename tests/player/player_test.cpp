/*
 * Runs the app for tests by means of a driver that is built from the current options. Each start
 * goes through StartAsNewPlayer, which quits the old run, builds a new driver and lets the first
 * screen settle. Folders and captured logs live in a state that outlasts the single runs, so
 * restarts find their data and the destructor can judge the errors of them all.
 */
#include "tests/player/player_test.h"

#include <algorithm>
#include <filesystem>
#include <list>
#include <numeric>

#include "engine/clock.h"
#include "engine/scenes.h"
#include "tests/fixtures/log_capture.h"
#include "tests/fixtures/temp_dir.h"
#include "tools/drive/random_player.h"

namespace dozen {
namespace {

constexpr double kSettleSeconds = 1;

}  // namespace

struct PlayerTest::State {
  fixtures::TempDir dataDir;
  // Elements of a list do not move when others are added, so earlier folders stay where they are.
  std::list<fixtures::TempDir> killedCopies, newFolders;
  fixtures::LogCapture log;
  int testScenes = 0;
};

PlayerTest::PlayerTest() : state_(std::make_unique<State>()) {
  options.settings.dataDir = state_->dataDir.Path();
}

PlayerTest::~PlayerTest() {
  // Quits before the log is read, so errors logged on the way out count too, and before the state
  // deletes the folders.
  Quit();
  for (const std::string& error : state_->log.errors) ADD_FAILURE() << "logged error: " << error;
}

void PlayerTest::Start() {
  const int today = static_cast<int>(options.now / Calendar::kSecondsPerDay);
  // Put in front, so a test's own entries come after these two.
  options.preferences.insert(options.preferences.begin(),
                             {{"showPrivacy", 1}, {"day_action_daily_gif", today}});
  StartAsNewPlayer();
}

void PlayerTest::StartAsNewPlayer() {
  Quit();
  driver.emplace(options);
  // Emptied once used; otherwise a restart would store them again over what the player has gained
  // since.
  options.preferences.clear();
  driver->Wait(kSettleSeconds);
}

void PlayerTest::Restart() { StartAsNewPlayer(); }

void PlayerTest::RestartAfterAKill() {
  // The copy must be taken before Quit, while the folder is as a kill would leave it.
  const std::string& copy = state_->killedCopies.emplace_back().Path();
  std::filesystem::copy(options.settings.dataDir, copy, std::filesystem::copy_options::recursive);
  Quit();  // What the orderly quit stores goes to the old folder, which is no longer used.
  options.settings.dataDir = copy;
  StartAsNewPlayer();
}

void PlayerTest::UseANewDataFolder() { options.settings.dataDir = state_->newFolders.emplace_back().Path(); }

void PlayerTest::Open(std::initializer_list<std::string_view> buttons) {
  for (const std::string_view button : buttons) TapAndSettle(button);
}

void PlayerTest::TapAndSettle(std::string_view path) {
  driver->Tap(path);
  driver->Wait(kSettleSeconds);
}

void PlayerTest::LoadTestScene(std::function<void()> build, std::string game) {
  if (!driver) Start();
  // The running number gives each test scene a name of its own, even within one test.
  const std::string name = "TestScene" + std::to_string(++state_->testScenes);
  Catalog(std::move(game)).AddScene(name, std::move(build));
  Scenes::Load(name);
  driver->Wait(Driver::kFrameSeconds);
}

void PlayerTest::PlayAtRandom(int inputs, std::uint64_t seed, const std::function<void()>& enter) {
  constexpr int kInputsPerPainting = 10;
  // Now and then it starts over, so that a player lost in the menus comes back to the board.
  constexpr int kInputsPerVisit = 150;

  if (!driver) Start();
  RandomPlayer player(seed);
  enter();
  // Read after entering, so that leaving this game can be noticed below.
  const std::string game = driver->Game();
  for (int input = 1; input <= inputs; ++input) {
    player.Act(*driver);
    // A failed assertion returns from here at once, leaving the app at the input that broke the
    // rule.
    ASSERT_GE(Prefs().GetInt("MyCoin"), 0) << "after input " << input;
    if (input % kInputsPerPainting == 0) driver->Paint();
    if (driver->HasQuit() || driver->Game() != game || input % kInputsPerVisit == 0) {
      // Another seed makes the next run of the app differ from the last one.
      ++options.seed;
      Restart();
      enter();
    }
  }
}

bool PlayerTest::TakeLogged(std::string_view text) {
  const auto mentions = [&](const std::string& line) { return line.find(text) != std::string::npos; };
  // The counts are added, not joined with ||, which would skip the warnings as soon as an error
  // had matched.
  return std::erase_if(state_->log.errors, mentions) + std::erase_if(state_->log.warnings, mentions) > 0;
}

std::vector<int> PlayerTest::LevelsToWalk(int count) {
#ifdef DOZEN_SANITIZE
  // First, middle and last: a count of 30 gives 1, 15 and 30. Small counts repeat levels, as 2
  // gives 1, 1 and 2.
  return {1, (count + 1) / 2, count};
#else
  std::vector<int> levels(count);
  std::iota(levels.begin(), levels.end(), 1);
  return levels;
#endif
}

}  // namespace dozen
