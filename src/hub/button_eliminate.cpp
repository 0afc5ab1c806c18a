/*
 * Turns taps on the hub into scene loads and pages. Game handlers end in `StartGame`, which
 * clicks, waits and loads, and then runs an optional step in the wake of the load. Some handlers
 * first ask the store account gate or set a field of `Launch()`. Pages open at once over the
 * current scene, except for the store, which waits as games do.
 */
#include "hub/button_eliminate.h"

#include "engine/camera.h"
#include "engine/scenes.h"
#include "services/ads.h"
#include "services/config.h"
#include "services/launch.h"
#include "services/music.h"
#include "services/page.h"
#include "services/sound.h"
#include "style/basics.h"

namespace dozen::hub {
namespace {

constexpr float kLaunchDelay = 0.3f;
constexpr float kStoreScale = 0.9f;

// Hangs the page on the node named "Canvas", which must therefore be in the current scene, and
// names it so that it can be found again.
Node& OpenPage(std::string_view path, std::string name) {
  return Instantiate(path, FindNode("Canvas")).SetName(std::move(name));
}

}  // namespace

void ButtonEliminate::GoTwinkle() { StartGame("Twinkle"); }
void ButtonEliminate::GoStackwell() { StartGame("Stackwell"); }
void ButtonEliminate::GoFillBlocks() { StartGame("startScene"); }
// The music stops when the scene is loaded and not at the tap.
void ButtonEliminate::GoDrawLine() { StartGame("Missions", Music::Stop); }
void ButtonEliminate::GoWendary() { StartGame("Homeball"); }
void ButtonEliminate::GoUnblock() { StartGame("Klotski/_Scenes/SelectWorld"); }
void ButtonEliminate::GoSudoku() { StartGame("Sudoku"); }
void ButtonEliminate::GoPlumber() { StartGame("Flumex_HomeScene"); }
void ButtonEliminate::GoUnknow() { Sound::Click(); }

void ButtonEliminate::GoShapesTenfold(int mode) {
  // Set before the delay, so it is in place by the time the scene loads.
  Launch().gameMode = mode;
  StartGame("MainScene");
}

void ButtonEliminate::GoHexShapes() {
  Sound::Click();
  // By its path: Klotski has a scene of the same name.
  if (PassesStoreAccountGate()) StartGame("Brisolt/_Scenes/SelectWorld");
}

void ButtonEliminate::GoKelvaro() {
  Sound::Click();
  if (Config::SharedConfig().isFirstKelvaro) {
    // The flag falls when the scene is loaded, not at the tap, so the one admission is spent on a
    // game that has started.
    StartGame("Kelvaro/Kelvaro_Scene", [] { Config::SharedConfig().isFirstKelvaro = false; });
  } else {
    AdsManager::ShowTips(Tr("限时活动", "Limited-time event"),
                         Tr("推箱子模式为限时活动，请明天再来哟！！！",
                            "Kelvaro is a limited-time event. Come back tomorrow!!!"),
                         Tr("好的", "OK"));
  }
}

void ButtonEliminate::GoOneLine() {
  StartGame("LevelSelection", [] { Launch().mode = UIMODE::OPENPLAYSCREEN; });
}

void ButtonEliminate::GoEliminate() {
  constexpr float kVeryTall = 2.1f, kTallScale = 0.8f, kTallX = -10;
  Sound::Click();
  Node& page = OpenPage("Prefabs/EliminateMode", "EliminatePage");
  // On a screen taller than 2.1 times its width the page shrinks to 0.8 and moves 10 to the left.
  if (Screen::Ratio() > kVeryTall) page.SetScale(kTallScale).SetX(kTallX);
}

void ButtonEliminate::closeEliminate() {
  Sound::Click();
  // Needs a `Page` on the same node, so this handler belongs to the launcher on the sub-page and
  // not to the hub's.
  node().Get<Page>().goBack();
}

void ButtonEliminate::GoRegister() {
  Sound::Click();
  if (PassesStoreAccountGate()) OpenPage("Prefabs/RegisterPage", "RegisterPage");
}

void ButtonEliminate::GoStore() {
  Sound::Click();
  if (!PassesStoreAccountGate()) return;
  // The check for an open page is made after the delay. Two quick taps both get this far, and the
  // second then finds the page that the first has opened.
  After(kLaunchDelay, [] {
    // The host finds the page by its name, so a second one could be paid for and never credited.
    if (!FindNode("StorePage")) OpenPage("Prefabs/StorePage", "StorePage").SetScale(kStoreScale);
  });
}

void ButtonEliminate::StartGame(std::string scene, std::function<void()> atLoad) {
  Sound::Click();
  // The callback owns the name and the step, since both parameters are gone when it runs. The step
  // may be empty, and calling an empty `std::function` throws, hence the test.
  After(kLaunchDelay, [scene = std::move(scene), atLoad = std::move(atLoad)] {
    Scenes::Load(scene);
    if (atLoad) atLoad();
  });
}

}  // namespace dozen::hub
