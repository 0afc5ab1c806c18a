// The scene buttons and the tab bars.
#include "kit/buttons.h"

#include <gmock/gmock.h>

#include "kit/screen_fader.h"
#include "kit/stock_dialogs.h"
#include "services/sound.h"
#include "style/controls.h"
#include "tests/kit/kit_test.h"

namespace dozen::kit {
namespace {

using platform::RecordedCall;
using testing::ElementsAre;
using testing::IsEmpty;
using Buttons = KitTest;

/// A button below those that are there already.
Node& AddButton(Node& canvas, std::string name) {
  // The count is read before this button is added, so the first button in a canvas sits at 800,
  // the second at 600 and the third at 400.
  const float y = 800 - 200.f * static_cast<float>(canvas.Children().size());
  return style::IconButton(canvas.AddChild(std::move(name)).SetY(y), "play").node();
}

TEST_F(Buttons, TogglesStartFromTheirSwitchesAndWorkThem) {
  // Music is stored as off while sound keeps its default, so the two switches begin in opposite
  // states and one tap on each must swap them.
  options.preferences.emplace_back("music_enabled", 0);
  StartScene([](Node& canvas) {
    // A braced list is evaluated from left to right, so Sound is always the upper button. Both
    // pointers are to the base TButton, where the two pictures are set.
    for (TButton* toggle :
         std::initializer_list<TButton*>{&AddButton(canvas, "Sound").Add<ButtonSoundToggle>(),
                                         &AddButton(canvas, "Music").Add<ButtonMusicToggle>()}) {
      toggle->on = "Icons/sound_on";
      toggle->off = "Icons/sound_off";
    }
  });
  Open({"Sound", "Music"});
  EXPECT_FALSE(Sound::IsEnabled());
  EXPECT_TRUE(Music::IsEnabled());
  for (const SeenObject& seen : driver->Tree()) {
    if (!seen.path.ends_with("/Icon")) continue;
    // Both toggles were given the same pair of pictures, so only the path tells them apart. After
    // the taps Music is on and Sound is off.
    EXPECT_EQ(seen.sprite, seen.path.ends_with("Music/Icon") ? "Icons/sound_on" : "Icons/sound_off");
  }
}

TEST_F(Buttons, ReplayReloadsTheSceneOnlyOnceItIsConfirmed) {
  int builds = 0;
  StartScene([&](Node& canvas) {
    // The scene's builder runs again at each load, so this counts the loads: 1 after the start, 2
    // after a reload.
    ++builds;
    AddButton(canvas, "Replay").Add<ButtonReplay>().showConfirmDialog = true;
  });
  // The first question is refused and the second is left open. Still one build proves that neither
  // the tap nor the question itself reloads anything.
  Open({"Replay", "No", "Replay"});
  EXPECT_EQ(builds, 1);
  TapAndSettle("Yes");
  EXPECT_EQ(builds, 2);
}

TEST_F(Buttons, OnlyThePauseDialogBringsTheAdvertOfTheButtonThatOpensIt) {
  // Pause is given kOkDialog here, so a tap on Ok closes either kind of dialog in this test.
  kitOptions.dialogs.baseDialogs = {{DialogType::Pause, kOkDialog}};
  kitOptions.buttons.openPausePlacement = "opened";
  StartScene([](Node& canvas) {
    AddButton(canvas, "OpenPause").Add<ButtonOpenDialog>(DialogType::Pause);
    AddButton(canvas, "OpenOther").Add<ButtonOpenDialog>(DialogType::Ok);
    AddButton(canvas, "Pause").Add<ButtonPause>();
  });
  // Drops whatever the start asked of the host, so that the empty check below is about the taps
  // alone.
  driver->host.TakeCalls();
  // Neither ButtonOpenDialog with another type nor ButtonPause with the pause dialog may ask the
  // host for an advert; it takes both the button and the type.
  Open({"OpenOther", "Ok", "Pause", "Ok"});
  EXPECT_THAT(driver->host.TakeCalls(), IsEmpty());
  Open({"OpenPause", "Ok"});
  EXPECT_THAT(driver->host.TakeCalls(), ElementsAre(RecordedCall{"ShowInt", {"opened"}}));
}

TEST_F(Buttons, MoreGamesOpensItsAddressAndPlayLeavesThroughTheFader) {
  options.settings.moreGamesUrl = "https://example.org/more";
  StartScene([](Node& canvas) {
    AddButton(canvas, "More").Add<ButtonMoreGames>();
    AddButton(canvas, "Play").Add<ButtonPlay>(0, true);
  });
  driver->Tap("More");
  EXPECT_THAT(driver->system.openedUrls, ElementsAre("https://example.org/more"));
  driver->Tap("Play");
  // Checked in the same breath as the tap: the fade has begun, and the scene changes only under
  // it.
  EXPECT_TRUE(ScreenFader::IsFading());
  driver->Wait(1);
  EXPECT_EQ(driver->Scene(), "Home");
}

class TabBars : public KitTest {
 protected:
  /// Three tabs, the middle one open.
  static void Fill(Tabs& tabs, Node& parent) {
    for (int tab = 0; tab < 3; ++tab) {
      tabs.tabButtons.emplace_back(parent.AddChild("Button"));
      // Only content 1 is active. A TabBehaviour has to find its first tab from this, since nobody
      // tells it.
      tabs.tabContents.emplace_back(parent.AddChild("Content").SetActive(tab == 1));
    }
  }

  static std::vector<bool> Shown(const Tabs& tabs) {
    std::vector<bool> shown;
    shown.reserve(tabs.tabContents.size());
    for (const Node* content : tabs.tabContents) shown.push_back(content->IsActiveSelf());
    return shown;
  }
};

TEST_F(TabBars, ABarStartsOnItsOpenTabAndShowsOneAtATime) {
  StartScene([](Node& canvas) { Fill(canvas.Add<TabBehaviour>(), canvas); });
  TabBehaviour& bar = *FindComponent<TabBehaviour>();
  EXPECT_EQ(bar.currentTab, 1);
  bar.SetCurrentTab(2);
  EXPECT_THAT(Shown(bar), ElementsAre(false, false, true));

  // Shows a second content behind the bar's back. Choosing tab 2 again must hide it, which an
  // early return for the current tab would not do.
  bar.tabContents[0]->SetActive(true);
  bar.SetCurrentTab(2);
  EXPECT_THAT(Shown(bar), ElementsAre(false, false, true)) << "the current tab is refreshed too";
}

TEST_F(TabBars, ADialogIgnoresTheTabThatIsCurrent) {
  StartScene([](Node& canvas) { Fill(canvas.Add<TabDialog>(), canvas); });
  TabDialog& dialog = *FindComponent<TabDialog>();
  // Content 1 is in view, yet asking for tab 0 changes nothing: unlike the bar, the dialog counts
  // 0 as current from the start and does not refresh it.
  dialog.SetCurrentTab(0);
  EXPECT_THAT(Shown(dialog), ElementsAre(false, true, false));
  dialog.SetCurrentTab(2);
  EXPECT_THAT(Shown(dialog), ElementsAre(false, false, true));
}

}  // namespace
}  // namespace dozen::kit
