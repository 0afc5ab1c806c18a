/*
 * Keeps the open windows on a stack, the last entry on top, and decides by the top window's name
 * how it closes. Opening a gameplay screen first destroys the window it replaces; other windows
 * are laid over what is there. Closing takes the entry off the stack before the window goes, so
 * TopName already names the one beneath. The back key does not go through the stack: it saves and
 * loads the hub.
 */
#include "games/blocks/play/game_controller.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "games/blocks/play/content.h"
#include "games/blocks/play/game_data_manager.h"
#include "games/blocks/play/input_manager.h"
#include "games/blocks/play/settings.h"
#include "games/blocks/play/window_transition.h"
#include "platform/log.h"
#include "services/sound.h"

namespace dozen::blocks {
namespace {

constexpr int kFrameRate = 60;

/// It is disabled first, so that it has let go of what its successor takes up in this same frame.
void DestroyWindow(Node& window) { window.SetActive(false).Destroy(); }

}  // namespace

void GameController::OnCreate() {
  BecomeInstance();
  openingFrame_ = Time::Frame();
}

void GameController::OnStart() { Application::SetTargetFrameRate(kFrameRate); }

bool GameController::IsSceneOpening() const { return Time::Frame() == openingFrame_; }

void GameController::OnUpdate() {
  if (!Input::TakeKey(Key::Back)) return;
  Sound::Click();
  if (!windowStack_.empty()) {
    GameDataManager& data = *GameDataManager::instance();
    data.Save();
    Log::Info("data={}", data.GameDoc.Text());
  }
  Scenes::Load(kHubScene);
}

Node& GameController::SpawnUIScreen(std::string_view name, bool doAddToStack) {
  if (name == Window::kGamePlay || name == Window::kHexGamePlay || name == Window::kGuidedGame)
    DestroyTopWindow();
  Node& window = Instantiate(std::string(Window::kFolder).append(name), &UICanvas->node());
  window.SetName(std::string(name));
  ExtentionMethods::OnWindowLoad(window);
  if (doAddToStack) PushWindow(window);
  return window;
}

void GameController::PushWindow(Node& window) {
  // The check matters because a window may push itself as well, as GameOver does in OnStart after
  // SpawnUIScreen has pushed it.
  if (std::ranges::count(windowStack_, &window, &Ref<Node>::Get) == 0) windowStack_.emplace_back(window);
}

std::string_view GameController::TopName() const {
  return windowStack_.empty() ? std::string_view() : windowStack_.back()->Name();
}

// The stack must not be empty: callers check that first, or already know the top window's name.
Node& GameController::Pop() {
  Node& top = *windowStack_.back();
  windowStack_.pop_back();
  return top;
}

void GameController::DestroyTopWindow() {
  if (!windowStack_.empty()) DestroyWindow(Pop());
}

void GameController::RemoveTopWindow() {
  Node& window = Pop();
  if (!ExtentionMethods::OnWindowRemove(window)) DestroyWindow(window);
}

void GameController::OnBackButtonPressed() {
  const std::string_view top = TopName();
  if (top == Window::kModeMenu) {
    SpawnUIScreen(Window::kQuit);
  } else if (top == Window::kGamePlay) {
    SpawnUIScreen(Window::kAbandon);
  } else if (top == Window::kGameOver) {
    // From a stack of GamePlay and GameOver both windows go and the stack ends empty; the hub
    // loads once the leaving time is over.
    RemoveTopWindow();
    DestroyTopWindow();
    After(WindowTransition::kLeavingSeconds, [] { Scenes::Load(kHubScene); });
  } else {
    if (top == Window::kMainSettings || top == Window::kPlaySettings) {
      // The two pause menus have no template to be made from again, so they close themselves
      // instead of going through RemoveTopWindow.
      Pop().Get<Settings>().CloseMenu();
    } else if (!windowStack_.empty()) {
      RemoveTopWindow();
    }
    InputManager::instance()->DisableTouchForDelay(WindowTransition::kLeavingSeconds);
  }
}

void GameController::RestartGamePlay() {
  if (TopName() == Window::kGameOver) RemoveTopWindow();
}

void ClickAndClose() {
  Sound::Click();
  GameController::instance()->OnCloseButtonPressed();
}

}  // namespace dozen::blocks
