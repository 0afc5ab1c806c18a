// The hint button of the games that share the free hints.
#pragma once

#include "engine/graphics/text.h"
#include "engine/ui/button.h"

namespace dozen {

/// Keeps its node's label showing the number of free hints.
class HintText : public Component {
 public:
  /// When set, shown only while there is no free hint.
  Ref<Node> price;

 protected:
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override;
};

/// Dresses `node` as a bulb with the count of free hints and, once those are used up, the price of one.
Button& HintButton(Node& node);

}  // namespace dozen
