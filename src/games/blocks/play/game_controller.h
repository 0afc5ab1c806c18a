// The stack of windows that the game's one scene shows.
#pragma once

#include <cstdint>

#include "engine/node.h"
#include "engine/statics.h"
#include "engine/ui/canvas.h"

namespace dozen::blocks {

/// Also takes the back key, which saves and leaves for the hub whatever window is on top.
class GameController : public Component, public Singleton<GameController> {
 public:
  Ref<Canvas> UICanvas;

  /// Opens one of `Window`. A gameplay screen takes the place of the top window.
  Node& SpawnUIScreen(std::string_view name, bool doAddToStack = true);
  /// Unless the stack holds it already.
  void PushWindow(Node& window);
  /// Empty when the stack is.
  std::string_view TopName() const;
  bool IsTop(const Node& window) const { return !windowStack_.empty() && windowStack_.back() == &window; }
  /// With no transition.
  void DestroyTopWindow();

  /// Closes the top window; on the board and the mode menu it asks first.
  void OnBackButtonPressed();
  void OnCloseButtonPressed() { OnBackButtonPressed(); }
  /// Takes the game-over window away.
  void RestartGamePlay();

  /// Whether this is the frame in which the scene opened.
  bool IsSceneOpening() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  Node& Pop();
  void RemoveTopWindow();

  std::vector<Ref<Node>> windowStack_;
  std::int64_t openingFrame_ = 0;
};

/// What most buttons of a window do: the click, and the top window closes.
void ClickAndClose();

}  // namespace dozen::blocks
