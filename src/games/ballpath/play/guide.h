// How to play, shown on the very first level of each mode.
#pragma once

#include "games/ballpath/play/board.h"

namespace dozen::Wendary {

class Guide : public Component {
 public:
  Ref<Board> board;
  Ref<Text> sentence;
  /// In the board's coordinates, and inactive at first.
  Ref<Node> hand;

 protected:
  void OnCreate() override;

 private:
  void Teach();
};

}  // namespace dozen::Wendary
