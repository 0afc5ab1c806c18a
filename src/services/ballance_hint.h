// The wallet's balance on the screen.
#pragma once

#include <optional>

#include "engine/graphics/text.h"

namespace dozen {

/// Keeps a label showing the balance.
class BallanceHint : public Component {
 public:
  Ref<Text> CoinLabel;

  /// The store opens from the hub alone.
  void GoStore() {}

 protected:
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override;

 private:
  std::optional<int> shown_;
};

/// Dresses `node` as a coin counter that follows the wallet; its label is the child "Text".
///
///   CoinCounter(header.right);
Text& CoinCounter(Node& node);

}  // namespace dozen
