// A sentence over the board for each level that introduces an idea, and a pointing hand in the first.
#pragma once

#include "engine/graphics/text.h"
#include "games/kelvaro/play/game_installer.h"

namespace dozen::Kelvaro {

class Guide : public Component {
 public:
  explicit Guide(GameInstaller& game) : game_(game) {}

  Ref<Text> sentence;
  Ref<Node> hand;
  Ref<Node> frame;  ///< The board's card.

 protected:
  void OnAttach() override;

 private:
  void OnLoaded(int level, bool playable);

  GameInstaller& game_;
};

}  // namespace dozen::Kelvaro
