// The base of every screen on the stack.
#pragma once

#include "engine/node.h"
#include "games/sudoku/rules/board_size.h"

namespace dozen::Sudoku {

class GameFacade;
class UIManager;

/// Its node fills the canvas, and is unseen until the screen is entered.
class BasePanel : public Component {
 public:
  /// Set once the screen has been created. Both last as long as the scene.
  UIManager* uIMng = nullptr;
  GameFacade* facade = nullptr;

  /// It is pushed: it adapts its layout to the device and shows.
  virtual void OnEnter();
  /// Another is pushed over it.
  virtual void OnPause() { SetState(State::Hidden); }
  /// It is on top again.
  virtual void OnResume() { SetState(State::OnTop); }
  /// It is popped.
  virtual void OnExit() { SetState(State::Hidden); }
  /// The back key. Closes the screen if it takes input.
  virtual void GoBack();

  bool TakesInput() const { return state_ == State::OnTop; }

 protected:
  /// A screen that is `Behind` shows, but takes no input.
  enum class State { Hidden, Behind, OnTop };

  void SetState(State state);

  // The layouts for very tall phones, 16:10 screens and tablets. They set absolute places and scales.
  virtual void AdaptToTheScreen_19_9() {}
  virtual void AdaptToTheScreen_1920_1200() {}
  virtual void PadScreen() {}

  void OnAttach() override;
  void OnUpdate() override;

 private:
  State state_ = State::Hidden;
};

/// The screen `Base` for one size of board.
template <class Base, GameType Type>
struct OfSize : Base {
  static constexpr GameType kType = Type;
  OfSize() : Base(Type) {}
};

/// The room that the layout for this device needs, in design units. Those for wide screens are less tall.
Vec2 LayoutSize();

}  // namespace dozen::Sudoku
