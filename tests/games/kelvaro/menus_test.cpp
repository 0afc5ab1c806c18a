// The screens around play, and what the game stores and tells the outside world.
#include <gmock/gmock.h>

#include "platform/files.h"
#include "tests/games/kelvaro/kelvaro_test.h"

namespace dozen::Kelvaro {
namespace {

using platform::RecordedCall;
using platform::ShareIntent;
using testing::ElementsAre;

TEST_F(KelvaroTest, ProgressIsStoredAndSurvivesARestart) {
  options.settings.appId = "org.dozen.huawei";
  options.settings.language = platform::Language::Chinese;
  options.preferences.emplace_back("sound_enabled", 0);
  Start();
  TapAndSettle("BtnKelvaro");
  // The stored 0 has become 1 on the first entry, which also brings the count to 1.
  EXPECT_EQ(Prefs().GetInt("sound_enabled"), 1);
  EXPECT_EQ(Prefs().GetInt("GameEnterCount"), 1);
  EXPECT_FALSE(driver->CanTap(ButtonOf(2)));
  EXPECT_EQ(driver->TextOf(ButtonOf(2) + "/Text"), "2");

  // Drops the calls made while starting, so that the loop sees only those that come from solving.
  driver->host.TakeCalls();
  for (int solves = 0; solves < 3; ++solves) {
    // Read at the top of each round, this proves that the first and second wins showed nothing.
    // The call of the third is left for the check after the loop.
    EXPECT_THAT(driver->host.TakeCalls(), ElementsAre());
    ChooseLevel(1);
    EXPECT_EQ(driver->TextOf("TopBar/Title"), "关卡 1");
    SolveLevel();
    EXPECT_EQ(driver->TextOf("BtnSelectLevel/Text"), "选择关卡");
    TapAndSettle("BtnSelectLevel");
  }
  EXPECT_THAT(driver->host.TakeCalls(), ElementsAre(RecordedCall{"ShowInt", {"GameSuccessKelvaro"}}));

  Restart();
  TapAndSettle("BtnKelvaro");
  EXPECT_EQ(Prefs().GetString("LevelStatus1"), "Passed");
  EXPECT_EQ(Prefs().GetString("LevelStatus2"), "UnLocked");
  // The same level was won three times, so this counts wins and not levels passed.
  EXPECT_EQ(Prefs().GetInt("LevelsCompleteQTY"), 3);
  EXPECT_TRUE(driver->CanTap(ButtonOf(2)));
}

TEST_F(KelvaroTest, ADamagedStatusIsLockedAndTheRestStays) {
  // Level 1 holds a number in place of a word and level 3 an unknown word. The lower-case "passed"
  // of level 7 is still understood. Level 1 can be played even so, while level 3 is locked.
  options.preferences = {
      {"GameEnterCount", 1}, {"LevelStatus1", 4}, {"LevelStatus3", "won"}, {"LevelStatus7", "passed"}};
  Start();
  TapAndSettle("BtnKelvaro");
  EXPECT_TRUE(TakeLogged("LevelStatus1"));
  EXPECT_TRUE(TakeLogged("LevelStatus3"));
  EXPECT_TRUE(driver->CanTap(ButtonOf(1)));
  EXPECT_FALSE(driver->CanTap(ButtonOf(3)));
  EXPECT_TRUE(driver->Sees(ButtonOf(7) + "/PassedStar"));
}

TEST_F(KelvaroTest, LevelsAreOrderedByNumberAndAnUnreadableOneKeepsItsPlace) {
  options.preferences.emplace_back("IsDebug", 1);
  Start();
  LevelData last = Sketch("a> a*");
  last.levelNumber = 100;
  // The number 100 sorts the fifth file behind all others, so the later ones move up and button 60
  // opens this level of two cells.
  Assets::Override("Levels/Level05", WriteLevel(last));
  // A file that can't be parsed is logged when the list is read, and its level is rejected again
  // when chosen.
  Assets::Override("Levels/Level02", "{");
  TapAndSettle("BtnKelvaro");
  EXPECT_TRUE(TakeLogged("Levels/Level02"));
  ChooseLevel(2);
  EXPECT_TRUE(TakeLogged("level 2 is rejected"));
  Open({"BtnPause", "BtnHome"});
  ChooseLevel(60);
  EXPECT_EQ(Field().ActiveCells().size(), 2u);
}

TEST_F(KelvaroTest, AfterTheLastLevelTheButtonsMoveUpIntoTheNextLevelsPlace) {
  options.preferences.emplace_back("LevelStatus59", "UnLocked");
  Start();
  TapAndSettle("BtnKelvaro");
  ChooseLevel(59);
  SolveLevel();
  // The places are taken after level 59, while all three buttons show, to compare with those after
  // level 60.
  const Vec2 next = driver->CentreOf("BtnNextLevel"), select = driver->CentreOf("BtnSelectLevel"),
             home = driver->CentreOf("BtnHome");
  TapAndSettle("BtnNextLevel");
  driver->Wait(1.5);
  SolveLevel();
  EXPECT_FALSE(driver->Sees("BtnNextLevel"));
  EXPECT_EQ(driver->CentreOf("BtnSelectLevel"), next);
  // Home moves by the same step as Select. With Next, Select and Home at heights 500, 400 and 300,
  // Home goes to 300 - (400 - 500) = 400.
  EXPECT_EQ(driver->CentreOf("BtnHome"), home - (select - next));
  TapAndSettle("BtnSelectLevel");
  EXPECT_TRUE(driver->CanTap(ButtonOf(60)));
}

TEST_F(KelvaroTest, BothSoundButtonsWorkTheSharedSwitch) {
  Play(Sketch("a> . . a*"));
  TapAndSettle("BtnSound");
  // The default of 1 makes a missing key fail, so the button must really have stored 0.
  EXPECT_EQ(Prefs().GetInt("sound_enabled", 1), 0);
  TapSquare(0);
  EXPECT_FALSE(Heard("square_move"));

  // The switch is turned back on from the pause panel, and the button on the field has to show it
  // too.
  Open({"BtnPause", "ToggleButtonSound", "BtnContinue"});
  EXPECT_EQ(driver->Find("BtnSound/Icon")->Get<Image>().sprite->path, "Icons/sound_on");
  // The row has room for two pushes short of the star, so neither tap ends the level.
  TapSquare(0);
  EXPECT_TRUE(Heard("square_move"));
}

TEST_F(KelvaroTest, TheScoreIsReportedOnlyForAUserWhoIsSignedIn) {
  options.settings.leaderboardId = "solved";
  options.preferences.emplace_back("LevelsCompleteQTY", 12);
  Start();
  Open({"BtnKelvaro", "BtnLeaders"});
  EXPECT_THAT(driver->social.TakeCalls(), ElementsAre(RecordedCall{"Authenticate"}));
  // The value is stored although nobody is signed in, and the 12 must still be reported once
  // somebody is.
  EXPECT_EQ(Prefs().GetInt("LevelsCompleteQTYRep"), 12);

  driver->social.authenticated = true;
  Open({"BtnLeaders", "BtnAchievs"});
  EXPECT_THAT(driver->social.TakeCalls(),
              ElementsAre(RecordedCall{"ReportScore", {12, "solved"}}, RecordedCall{"ShowAchievements"}));
}

TEST_F(KelvaroTest, SharingHandsOverTheTextAndAPicture) {
  // Without any texts only the number and the separators are left.
  EXPECT_EQ(ShareSettings{}.GetMessage(12), " 12   \n");
  options.settings.screen = {270, 480};
  Play(Sketch("a> a*"));
  SolveLevel();
  TapAndSettle("BtnShare");
  const std::string picture = Device::Current().data.PathOf("kelvaro_share.png");
  EXPECT_THAT(driver->share.intents,
              ElementsAre(ShareIntent{
                  "ACTION_SEND",
                  "image/png",
                  {{"EXTRA_STREAM", "file://" + picture},
                   {"EXTRA_TEXT", "I have solved level 1 of Kelvaro! #Dozen \nCan you get further?"}}}));
  // The intent carries no more than a path, so the file itself is decoded to show that a real
  // picture was written.
  EXPECT_TRUE(platform::DecodeImage(platform::ReadFile(picture).value()));
}

TEST_F(KelvaroTest, TheRatingPromptComesNowAndThenAndShieldsTheField) {
  // Assigning the list drops the `Rated` entry that the fixture's constructor added, which the
  // other tests keep when they append.
  options.preferences = {{"LevelStatus6", "UnLocked"}};
  Start();
  TapAndSettle("BtnKelvaro");
  ChooseLevel(6);
  // The prompt doesn't come on every visit, so the level is left and entered again up to 100
  // times. `BtnLevel5` is the button of level 6.
  for (int visit = 0; visit < 100 && !FindNode("PanelInGame/RateIt"); ++visit)
    Open({"BtnPause", "BtnHome", "BtnLevel5"});
  ASSERT_TRUE(driver->CanTap("RateIt/Bg/No"));
  // The first tap of a solution is sure to move something, so unchanged pieces mean that the
  // prompt caught it.
  TapSquare(Solve(Field().board).value().front());
  EXPECT_EQ(Field().pieces, Field().board.start);
}

}  // namespace
}  // namespace dozen::Kelvaro
