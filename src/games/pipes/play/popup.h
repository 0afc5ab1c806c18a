// The game's own kind of dialog: part of its scene, shown and hidden by an animation.
#pragma once

#include <string>

#include "engine/animator.h"
#include "engine/node.h"
#include "engine/signal.h"

namespace dozen::Plumber::MS {

/// While it is animating it takes neither presses nor requests to open or close.
class Popup : public Component {
 public:
  /// Makes `node` a closed popup with a shade and a card.
  static Popup& Dress(Node& node, Vec2 size, std::string title);

  /// Whether the back key closes it, while it is the frontmost one.
  bool closeOnEsc = true;
  Signal<> onOpen, onClose;

  Node& Content() const { return *card_; }
  bool isOpen() const { return isOpen_; }
  bool isPlaying() const { return !animator_->IsIn(isOpen_ ? "Opened" : "Closed"); }
  /// Open, or still on its way out.
  bool IsSeen() const { return isOpen_ || isPlaying(); }

  void Open();
  void Close();

 protected:
  void OnUpdate() override;

 private:
  bool IsBehindAnother() const;

  Ref<Node> card_;
  Ref<Animator> animator_;
  bool isOpen_ = false;
};

}  // namespace dozen::Plumber::MS
