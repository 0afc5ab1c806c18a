// How one game's kit differs from another's. The defaults are the hexagon-piece puzzle's.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/any_enum.h"
#include "services/music.h"

namespace dozen::kit {

/// The dialogs of the hub and the hexagon-piece puzzle. Other games have an enumeration of their own.
// clang-format off
enum class DialogType {
  QuitGame, Pause, Settings, YesNo, Ok, Shop, InviteFriends, PromoteQuit, Complete, DailyGift, LevelGift,
};
// clang-format on

struct DialogOptions {
  /// The template path of each of the game's dialog types.
  std::map<AnyEnum, std::string> baseDialogs;
  /// The game's numbers for the dialogs that the kit opens itself. All but `pause` have a ready-made
  /// template, which is used unless `baseDialogs` names another.
  AnyEnum quitGame = DialogType::QuitGame;
  AnyEnum pause = DialogType::Pause;
  AnyEnum yesNo = DialogType::YesNo;
  AnyEnum ok = DialogType::Ok;

  bool clicksOnClose = true;
  /// Whether the animator passes through "Showed" before it hides.
  bool hidesFromShowed = false;
  /// When false a removed dialog stays in the scene, unseen and out of reach.
  bool destroysOnRemoval = true;
  /// Whether `onDialogClosed` fires as the closing begins rather than as it ends.
  bool reportsCloseAtOnce = false;
  /// Called whenever a dialog with `enableAd` is shown.
  std::function<void()> showInterstitial;
};

struct ControllerOptions {
  // As a `BaseController` is created.
  bool enablesEncryption = true;
  bool countsSceneEntries = false;
  // As it starts.
  bool destroysDdolObject = false;
  bool savesOnStart = true;
  bool callsSceneHook = true;
  bool playsSceneMusic = true;
  /// Called last, with the scene's name.
  std::function<void(const std::string&)> onSceneView;
  // As the app pauses or resumes.
  bool logsPause = true;
  bool savesOnPause = true;
};

/// "GameMaster(Clone)": what lasts from a game's first scene until the player is back in the hub.
struct HolderOptions {
  /// Without it there is no fader and no job worker, and the music ends with each scene.
  bool exists = true;
  bool hasFader = true;
  /// A server from the settings, and a path on it to fetch as the fader starts.
  std::string analyticsServer, analyticsFile;
  /// Whether the job worker adds each `CurrencyController` credit to the leaderboard score.
  bool scoresCredits = true;
  bool resetsPreviousScene = false;
  /// Adds the game's own persistent components.
  std::function<void(Node& holder)> addTo;
};

struct ButtonOptions {
  /// The advert that `ButtonOpenDialog` requests with the pause dialog; none when empty.
  std::string openPausePlacement = "GamePauseBrisolt";
  /// The advert that `ButtonPause` requests; none when empty.
  std::string pausePlacement;
  /// When false `ButtonPause` opens nothing while a dialog is showing.
  bool pauseReplacesDialog = true;
  /// Whether `ButtonGotoScene` heeds its `useScreenFader`.
  bool gotoSceneMayFade = false;
  bool playPausesMusic = true;
  /// What `ButtonRate` does after its click.
  std::function<void()> rateGame;
};

struct ToastOptions {
  /// When false the message appears and goes with no animation.
  bool animated = true;
  float hideDelay = 1;
  /// Whether the box takes the message's width a frame later.
  bool resizesNextFrame = false;
};

struct TimerTextOptions {
  /// Whether `Run` with no time left completes at once.
  bool completesAtZero = false;
  bool stopsWhenDisabled = false;
};

struct PagingOptions {
  /// When false every drag ends on the nearest page, however quick it was.
  bool quickSwipes = true;
};

struct CurrencyOptions {
  std::string key = "coins";
  int initial = 1000;
  bool encrypted = true;
  /// Whether `SetBalance` adds to the balance in place of replacing it.
  bool setBalanceAdds = false;
};

struct KitOptions {
  /// `Sound::otherClips`: resource paths, in the order of the game's enumeration.
  std::vector<std::string> sounds;
  MusicOptions music;
  DialogOptions dialogs;
  ControllerOptions controller;
  HolderOptions holder;
  ButtonOptions buttons;
  ToastOptions toast;
  TimerTextOptions timerText;
  PagingOptions paging;
  CurrencyOptions currency;
  /// Whether a `DayAction` holds back until the hub's privacy notice has been closed.
  bool dayActionsAwaitPrivacy = true;
};

/// Those that the active scene gave to `AddSceneServices`.
const KitOptions& Options();
void UseOptions(KitOptions options);

}  // namespace dozen::kit
