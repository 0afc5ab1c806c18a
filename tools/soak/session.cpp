/*
 * Drives one app through visits to games and throws as soon as a check fails. Starting the app
 * records which root nodes and music the hub has, and each return to the hub is compared with that
 * record. The log is redirected into the session, so an error logged during any step surfaces at
 * the next check. A restart replaces the driver but keeps the data folder, the random generators
 * and the lines already logged.
 */
#include "tools/soak/session.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/clock.h"
#include "platform/log.h"
#include "services/config.h"
#include "services/music.h"

namespace dozen::soak {
namespace {

constexpr int kInputsPerPainting = 20;
constexpr int kMostTapsToHub = 400;

/// The icons that lead out of a game, the most direct first.
constexpr std::string_view kWaysOut[] = {"Icons/home", "Icons/menu",  "Icons/levels", "Icons/exit",
                                         "Icons/back", "Icons/pause", "Icons/close"};

// The bench's own scenes come first, then the buttons tapped directly, then those that are reached
// through BtnEliminate.
std::vector<bench::Scene> ListEntrances() {
  std::vector<bench::Scene> entrances = bench::AllScenes();
  for (const char* button : {"BthShape", "BtnDrawline", "BtnWendary", "BtnSudoku", "BtnKlotski", "BtnPlumber",
                             "BtnOneLine", "BtnFill", "BtnKelvaro"}) {
    entrances.push_back(
        {.name = button, .reach = [button](Driver& player) { bench::TapThrough(player, {button}); }});
  }
  for (const char* button : {"twinkle", "stackwell", "tenfold", "hexaShape"}) {
    entrances.push_back({.name = button, .reach = [button](Driver& player) {
                           bench::TapThrough(player, {"BtnEliminate", button});
                         }});
  }
  return entrances;
}

// Sorted, so that a mere change in the order of the roots does not count as a difference.
std::vector<std::string> RootNames() {
  std::vector<std::string> names;
  for (const Node* root : RootNodes()) names.push_back(root->Name());
  std::ranges::sort(names);
  return names;
}

}  // namespace

// Built on the first call and kept, so references to its elements stay valid.
const std::vector<bench::Scene>& Entrances() {
  static const std::vector<bench::Scene> entrances = ListEntrances();
  return entrances;
}

DriverOptions OptionsFor(const bench::Scene& entrance, std::uint64_t seed, std::string dataDir) {
  // The five shapes of screen, at a third of their size, since some games take screenshots.
  constexpr platform::PixelSize kScreens[] = {{360, 640}, {360, 720}, {360, 800}, {400, 640}, {512, 683}};
  constexpr const char* kAppIds[] = {"org.dozen.puzzles", "org.dozen.vivo", "org.dozen.lenovo",
                                     "org.dozen.nearme.gamecenter"};

  // The order of the draws below is part of what a seed means: a draw added in between changes the
  // set-up that the later ones give.
  std::mt19937_64 dice(seed);
  DriverOptions options{.seed = seed, .preferences = entrance.preferences};
  options.settings.dataDir = std::move(dataDir);
  options.settings.screen = kScreens[dice() % std::size(kScreens)];
  options.settings.appId = kAppIds[dice() % std::size(kAppIds)];
  options.settings.language = dice() % 2 == 0 ? platform::Language::English : platform::Language::Chinese;
  options.hasTouchScreen = dice() % 2 == 0;
  // From 0 to 2999 coins, added after the entrance's own preferences.
  options.preferences.emplace_back("MyCoin", static_cast<int>(dice() % 3000));
  return options;
}

Session::Session(DriverOptions options)
    : options_(std::move(options)), player_(options_.seed), dice_(options_.seed) {
  // Redirected before the start, so that errors logged while starting are caught too.
  Log::Redirect([this](Log::Level level, std::string_view line) {
    if (level != Log::Level::Info) (level == Log::Level::Error ? errors_ : warnings_).emplace_back(line);
  });
  Start();
}

Session::~Session() {
  // The driver goes first, while its last log lines still have somewhere to go. Then the callback,
  // which holds `this`, is removed.
  driver_.reset();
  Log::Redirect({});
}

void Session::Start() {
  driver_.emplace(options_);
  driver_->host.loggedIn = true;
  // Only the first start is given preferences. A restart must find what play has stored, not have
  // it overwritten.
  options_.preferences.clear();
  driver_->Wait(1);
  DismissNotices();
  hubRoots_ = RootNames();
  if (hubMusic_.empty()) hubMusic_ = driver_->audio.AudibleLoops();
  Check();
}

void Session::Restart() {
  // Read before the old driver is destroyed, so that the new one carries on from the same time.
  options_.now = driver_->system.localSeconds;
  ++options_.seed;
  driver_.reset();
  Start();
}

void Session::Settle(double seconds) {
  driver_->Wait(seconds);
  Check();
}

std::vector<std::string> Session::Screen() const {
  std::vector<std::string> seen;
  for (const SeenObject& object : driver_->Tree())
    seen.push_back(
        fmt::format("{} \"{}\" {}", object.path, object.text.value_or(""), object.sprite.value_or("")));
  std::ranges::sort(seen);
  return seen;
}

void Session::DismissNotices() {
  constexpr int kMostNotices = 4;
  // BtnKlotski being tappable is the sign that nothing covers the hub. At most four notices are
  // closed.
  for (int notice = 0; notice < kMostNotices && !driver_->CanTap("BtnKlotski"); ++notice) {
    driver_->Press(Key::Back);
    driver_->Wait(1);
  }
}

void Session::Enter(const bench::Scene& entrance) {
  entrance_ = entrance.name;
  try {
    entrance.reach(*driver_);
  } catch (const std::exception&) {
    // Play goes on from wherever the player is.
  }
  Check();
}

int Session::Play(int inputs, const std::function<bool()>& until) {
  const std::string game = driver_->Game();
  int made = 0;
  // An input may end the visit, so all of this is looked at again before each one, and the result
  // may be 0.
  while (made < inputs && !driver_->HasQuit() && driver_->Game() == game && !(until && until())) {
    player_.Act(*driver_);
    if (++made % kInputsPerPainting == 0) driver_->Paint();
    Check();
  }
  return made;
}

void Session::ReturnToHub() {
  // The count allows 400 taps, each followed by 1.1 seconds for the screen to change.
  for (int taps = 0; driver_->Game() != "hub"; ++taps) {
    // A random tap may have quit the app; starting it again leads to the hub as well.
    if (driver_->HasQuit()) return Restart();
    if (taps == kMostTapsToHub) Fail("the hub cannot be reached");
    TapTowardsHub();
    driver_->Wait(1.1);
    Check();
  }
  driver_->Wait(3);
  // The new call counts its taps from zero.
  if (driver_->Game() != "hub") return ReturnToHub();  // A random tap had already started another game.
  DismissNotices();
  CheckHub();
}

// Mostly by the icons that promise a way out, and now and then by any control, to get past a question.
void Session::TapTowardsHub() {
  std::vector<SeenObject> seen = driver_->Tree();
  const auto parentOf = [](const SeenObject& icon) { return icon.path.substr(0, icon.path.rfind('/')); };
  for (const std::string_view icon : kWaysOut) {
    for (const SeenObject& object : seen) {
      // The icon's parent is what gets tapped: for "a/b/icon" that is "a/b". A usable icon is
      // passed over one time in four, so that one which leads nowhere cannot hold the player for
      // ever.
      if (object.sprite == icon && dice_() % 4 != 0 && driver_->CanTap(parentOf(object)))
        return driver_->Tap(parentOf(object));
    }
  }
  std::erase_if(seen, [](const SeenObject& object) { return !object.tappable; });
  // With nothing tappable no tap is made, and the caller's wait gives the screen time to change.
  if (!seen.empty()) driver_->Tap(seen[dice_() % seen.size()].rect.Centre());
}

void Session::Check() const {
  // The list is never cleared, so one error fails every later check too.
  if (!errors_.empty()) Fail("an error was logged: " + errors_.front());
  if (Config::SharedConfig().MyCoin() < 0) Fail("the wallet is below zero");
}

void Session::CheckHub() {
  if (Time::Scale() != 1) Fail("the time scale was left changed");
  if (RootNames() != hubRoots_) Fail(fmt::format("the hub holds {}", fmt::join(RootNames(), ", ")));
  // Compares the coins in memory with the stored ones, to catch a change that was not saved.
  if (Config::SharedConfig().MyCoin() != Prefs().GetInt("MyCoin"))
    Fail("the wallet differs from the stored one");

  const std::vector<std::string> music = driver_->audio.AudibleLoops();
  // If no loop was audible at the start, the first music heard on a return becomes the standard.
  if (hubMusic_.empty()) hubMusic_ = music;
  // With music turned off, the hub must be silent.
  if (music != (Music::IsEnabled() ? hubMusic_ : std::vector<std::string>{})) {
    Fail(fmt::format("the hub plays [{}]", fmt::join(music, ", ")));
  }
}

void Session::Fail(const std::string& what) const {
  throw std::runtime_error(
      fmt::format("{} (in {}/{}, entered by {})", what, driver_->Game(), driver_->Scene(), entrance_));
}

}  // namespace dozen::soak
