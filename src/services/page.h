// A card that opens over a screen and closes itself.
#pragma once

#include <string>

#include "engine/node.h"

namespace dozen {

/// The back key closes it, unless a dialog or another page lies in front. Its child "Shade" covers the
/// screen.
class Page : public Component {
 public:
  /// Whether any page is on the screen, in which case the back key is the page's.
  static bool AnyOpen();

  /// Takes no more presses, fades, and is destroyed 0.2 s later.
  void goBack() { CloseAfter(0.2f); }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  virtual void OnBackKey() { goBack(); }

  void CloseAfter(float seconds);
  bool IsClosing() const { return closing_; }

 private:
  bool IsCovered() const;
  Routine Leave(float seconds);

  bool closing_ = false;
};

/// Makes `root` a design canvas in front of the screen, with a shade and a card named `cardName`, which it
/// returns.
Node& DressPage(Node& root, std::string cardName, Vec2 size, std::string title);

}  // namespace dozen
