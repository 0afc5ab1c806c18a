// A new player's round of all twelve games: one wallet, one set of switches, and nothing that one game
// leaves behind for the hub or the next game.
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <algorithm>

#include "engine/clock.h"
#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "services/config.h"
#include "services/hints.h"
#include "services/music.h"
#include "services/sound.h"
#include "tests/player/player_test.h"

namespace dozen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

enum class Cost { Nothing, HundredCoins, Hint };

/// Where each game that sells hints counts the free ones.
constexpr std::string_view kHintBadge = "Footer/Hint/Badge";

/// One game's visit from the hub and back. Each list is tapped in turn, with time for what it opens.
struct Visit {
  std::string_view game;  ///< Its asset folder.
  std::vector<std::string_view> in;
  /// The board's coin label, which must show the wallet wherever it is in view.
  std::string_view balance;
  std::string_view spend;
  Cost cost = Cost::Nothing;
  std::vector<std::string_view> pause;
  /// Tapped until the game is lost, which `lost` shows.
  std::string_view loseBy, lost;
  /// The game's own switches, which must show the shared ones wherever they are in view.
  std::string_view musicSwitch, soundSwitch;
  /// One of them, by which the player turns music or sound off for the rest of the round.
  std::string_view turnsOff;
  std::vector<std::string_view> out;
};

// Kelvaro comes first, because the first visit to it turns the sound on. The games after the block puzzle's
// first board are played with the sound off.
const Visit kRound[] = {
    {.game = "kelvaro",
     .in = {"BtnKelvaro", "BtnLevel"},
     .pause = {"BtnPause"},
     .soundSwitch = "TopBar/Right/BtnSound",
     .out = {"BtnHome", "BtnBack"}},
    {.game = "blocks",
     .in = {"BtnEliminate", "tenfold", "Skip"},
     .balance = "GamePlay/Coins/Text",
     .spend = "Tools/Refresh",
     .cost = Cost::HundredCoins,
     .pause = {"paused"},
     .musicSwitch = "SettingContent/Music/Toggle",
     .soundSwitch = "SettingContent/Sound/Toggle",
     .turnsOff = "SettingContent/Sound/Toggle",
     .out = {"SettingContent/Home"}},
    {.game = "blocks",
     .in = {"BtnEliminate", "hexaShape"},
     .balance = "GamePlay/Coins/Text",
     .spend = "Tools/Refresh",
     .cost = Cost::HundredCoins,
     .pause = {"paused"},
     .musicSwitch = "SettingContent/Music/Toggle",
     .soundSwitch = "SettingContent/Sound/Toggle",
     .out = {"SettingContent/Home"}},
    {.game = "twinkle",
     .in = {"BtnEliminate", "twinkle"},
     .balance = "CoinLabel/Text",
     .spend = "btnRefresh",
     .cost = Cost::HundredCoins,
     .pause = {"PauseButton"},
     .out = {"btnExit"}},
    {.game = "stackwell",
     .in = {"BtnEliminate", "stackwell", "ContinueButton"},
     .pause = {"InGameUI/Pause", "GamePause/ContinueButton"},
     .loseBy = "Controls/Down",
     .lost = "GameOver/HomeButton",
     .out = {"GameOver/HomeButton"}},
    {.game = "brisolt",
     .in = {"BthShape", "World", "Level1"},
     .balance = "Header/Right/balance",
     .spend = "Footer/Hint",
     .cost = Cost::Hint,
     .pause = {"Header/Back"},
     .musicSwitch = "Content/Music/Toggle",
     .soundSwitch = "Content/Sound/Toggle",
     .turnsOff = "Content/Music/Toggle",
     .out = {"Content/Menu", "ButtonBack", "ButtonBack"}},
    {.game = "drawlines",
     .in = {"BtnDrawline", "Mission-4", "Level-1"},
     .pause = {"PauseButton"},
     .soundSwitch = "LinePaused/Sound/Toggle",
     .out = {"Card/Menu", "Header/Back", "Header/Back"}},
    {.game = "ballpath",
     .in = {"BtnWendary", "Play"},
     .balance = "Bar/Right/Ballance",
     .spend = "Footer/Hint",
     .cost = Cost::Hint,
     .pause = {"Bar/Pause"},
     .musicSwitch = "Content/Music/Toggle",
     .soundSwitch = "Content/Sound/Toggle",
     .out = {"ToMenu", "Header/Back", "Header/Back", "Header/Back"}},
    {.game = "sudoku",
     .in = {"BtnSudoku", "Four_btn", "Level1"},
     .pause = {"Pause_btn"},
     .out = {"GoHome_btn", "GoBack_btn"}},
    {.game = "klotski",
     .in = {"BtnKlotski", "World1", "Level1"},
     .pause = {"Header/Back"},
     .musicSwitch = "Content/Music/Toggle",
     .soundSwitch = "Content/Sound/Toggle",
     .out = {"Content/Menu", "Header/Back", "Header/Back"}},
    // The hint solves the first level, which must stay solved after a restart.
    {.game = "pipes",
     .in = {"BtnPlumber", "Easy", "Easy_1"},
     .balance = "Header/Right/Text",
     .spend = "Footer/Hint",
     .cost = Cost::Hint,
     .musicSwitch = "Footer/Music",
     .soundSwitch = "Footer/Sound",
     .out = {"Content/Menu", "Close", "Header/Back"}},
    {.game = "oneline",
     .in = {"BtnOneLine", "World1", "Level1"},
     .balance = "Header/Right/Text",
     .spend = "Footer/Hint",
     .cost = Cost::Hint,
     .pause = {"Header/Back"},
     .musicSwitch = "Content/Music/Toggle",
     .soundSwitch = "Content/Sound/Toggle",
     .out = {"Content/Home", "WorldScreen/Header/Back"}},
    {.game = "shikaku",
     .in = {"BtnFill", "btneasy", "level1"},
     .pause = {"btnMain"},
     .musicSwitch = "ToggleMusic",
     .soundSwitch = "ToggleSfx",
     .out = {"btnBack"}},
};

class OneProduct : public PlayerTest, public testing::WithParamInterface<platform::Language> {
 protected:
  using Played = platform::RecordingAudio::Played;

  static int Coins() { return Config::SharedConfig().MyCoin(); }

  /// Those that survive a change of scene are marked, so that one left by a game is seen even under the
  /// name of one of the hub's own.
  static std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (const Node* root : RootNodes())
      names.push_back(root->Name() + (root->IsPersistent() ? " (kept)" : ""));
    std::ranges::sort(names);
    return names;
  }

  /// A toggle by its state, the block puzzle's slide switch by where its knob is, and an icon button by its
  /// icon.
  static bool ShowsOn(const Node& control) {
    if (const Toggle* toggle = control.TryGet<Toggle>()) return toggle->IsOn();
    if (const Node* knob = control.Find("Knob")) return knob->Position().x > 0;
    return control.Child("Icon").Get<Image>().sprite->path.ends_with("_on");
  }

  std::vector<std::string> EffectsHeard() const {
    std::vector<std::string> heard;
    for (const Played& played : driver->audio.played) {
      if (!played.loop && played.volume > 0) heard.push_back(played.file);
    }
    return heard;
  }

  /// A tap, and by default time for a fade, a dialog or a game's input gate.
  void Go(std::string_view path, double seconds = 1.2) {
    driver->audio.played.clear();
    driver->Tap(path);
    driver->Wait(seconds);
    if (!Sound::IsEnabled()) {
      EXPECT_THAT(EffectsHeard(), IsEmpty()) << "the sound is off, but " << path << " in " << driver->Game();
    }
    if (visit_) CheckTheGame();
  }

  void CheckTheGame() {
    const std::string_view game = visit_->game;
    if (!visit_->balance.empty() && driver->Sees(visit_->balance)) {
      EXPECT_EQ(driver->TextOf(visit_->balance), std::to_string(Coins())) << game;
      sawBalance_ = true;
    }
    if (visit_->cost == Cost::Hint && driver->Sees(kHintBadge)) {
      EXPECT_EQ(driver->TextOf(kHintBadge), std::to_string(Hints::Count())) << game;
      sawHints_ = true;
    }
    for (const auto& [path, isOn] : {std::pair{visit_->musicSwitch, &Music::IsEnabled},
                                     std::pair{visit_->soundSwitch, &Sound::IsEnabled}}) {
      if (path.empty() || !driver->Sees(path)) continue;
      ++switchesSeen_;
      EXPECT_EQ(ShowsOn(*driver->Find(path)), isOn()) << path << " in " << game;
      if (path == visit_->turnsOff && isOn()) {
        driver->Tap(path);
        driver->Wait(1);
        EXPECT_FALSE(isOn()) << path << " in " << game;
        EXPECT_FALSE(ShowsOn(*driver->Find(path))) << path << " in " << game;
      }
    }
    if (!Music::IsEnabled() && !visit_->musicSwitch.empty()) {
      EXPECT_THAT(driver->audio.AudibleLoops(), IsEmpty()) << "the music is off, but " << game << " plays";
    }
  }

  /// What the hub must be each time that a game is left.
  void CheckTheHub(std::string_view after) {
    ASSERT_EQ(driver->Game(), "hub") << after;
    driver->Wait(1);
    EXPECT_EQ(Time::Scale(), 1) << after;
    EXPECT_EQ(RootNames(), hubRoots_) << after;
    if (Music::IsEnabled()) {
      EXPECT_THAT(driver->audio.AudibleLoops(), ElementsAre(HasSubstr("calm"))) << after;
    } else {
      EXPECT_THAT(driver->audio.AudibleLoops(), IsEmpty()) << after;
    }
    EXPECT_EQ(driver->TextOf("Balance/Text"), std::to_string(Coins())) << after;
    EXPECT_EQ(ShowsOn(*driver->Find("BtnMusic")), Music::IsEnabled()) << after;
    EXPECT_EQ(ShowsOn(*driver->Find("BtnSound")), Sound::IsEnabled()) << after;
    EXPECT_TRUE(driver->CanTap("BtnKlotski")) << after;
  }

  void Play(const Visit& visit) {
    visit_ = &visit;
    sawBalance_ = sawHints_ = false;
    switchesSeen_ = 0;
    for (const std::string_view tap : visit.in) Go(tap);
    ASSERT_EQ(driver->Game(), visit.game);
    driver->Wait(3);  // Twinkle's stars fall into place.

    if (!visit.spend.empty()) {
      const int coins = Coins(), hints = Hints::Count();
      Go(visit.spend);
      if (visit.cost == Cost::HundredCoins) {
        EXPECT_EQ(Coins(), coins - 100) << visit.game;
        EXPECT_EQ(Hints::Count(), hints) << visit.game;
      } else {
        // A free hint goes first; without one, the hint is bought.
        EXPECT_EQ(Coins(), hints > 0 ? coins : coins - Hints::kPrice) << visit.game;
        EXPECT_EQ(Hints::Count(), std::max(hints - 1, 0)) << visit.game;
      }
    }
    for (const std::string_view tap : visit.pause) Go(tap);
    if (!visit.loseBy.empty()) {
      for (int tap = 0; tap < 100 && !driver->CanTap(visit.lost); ++tap) Go(visit.loseBy, 0.3);
      ASSERT_TRUE(driver->CanTap(visit.lost)) << visit.game << " is not lost";
    }
    for (const std::string_view tap : visit.out) Go(tap);
    EXPECT_EQ(sawBalance_, !visit.balance.empty()) << visit.game;
    EXPECT_EQ(sawHints_, visit.cost == Cost::Hint) << visit.game;
    EXPECT_EQ(switchesSeen_ > 0, !visit.musicSwitch.empty() || !visit.soundSwitch.empty()) << visit.game;
    visit_ = nullptr;
    CheckTheHub(fmt::format("after {}", visit.game));
  }

  /// What the hub holds before any game is entered.
  std::vector<std::string> hubRoots_;

 private:
  const Visit* visit_ = nullptr;
  bool sawBalance_ = false, sawHints_ = false;
  int switchesSeen_ = 0;
};

TEST_P(OneProduct, ANewPlayersRoundOfEveryGameSharesOneWalletAndLeavesNothingBehind) {
  options.settings.language = GetParam();
  StartAsNewPlayer();
  for (const char* tap :
       {"Accept", "Before/Ok", "Collect", "BtnRegister", "sign1", "RegisterPage/Card/Close"}) {
    Go(tap);
  }
  ASSERT_EQ(Coins(), 300);
  Config::SharedConfig().AddCoins(3000);
  hubRoots_ = RootNames();

  for (const Visit& visit : kRound) {
    Play(visit);
    if (HasFailure()) return;
  }
  EXPECT_FALSE(Music::IsEnabled());
  EXPECT_FALSE(Sound::IsEnabled());
  EXPECT_LT(Coins(), 3300);
  Go("BtnMusic");
  Go("BtnSound");
  EXPECT_THAT(driver->audio.AudibleLoops(), ElementsAre(HasSubstr("calm")));
  const int coins = Coins(), hints = Hints::Count();

  Restart();
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Hints::Count(), hints);
  EXPECT_TRUE(Music::IsEnabled());
  EXPECT_TRUE(Sound::IsEnabled());
  CheckTheHub("the restart");
  Go("BtnPlumber");
  Go("Easy");
  EXPECT_TRUE(driver->CanTap("Easy_2")) << "the level that the hint solved stays solved";
}

INSTANTIATE_TEST_SUITE_P(Languages, OneProduct,
                         testing::Values(platform::Language::English, platform::Language::Chinese));

}  // namespace
}  // namespace dozen
