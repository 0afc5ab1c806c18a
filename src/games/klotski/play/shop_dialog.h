// The game's own coin shop. It lists its packs but sells none.
#pragma once

#include <vector>

#include "kit/dialog.h"

namespace dozen::Klotski {

class CShopDialog : public kit::Dialog {
 public:
  static constexpr int kPackCount = 3;

  /// One of each for every pack.
  std::vector<Ref<Text>> valueTexts, priceTexts;

  void OnBuyClick() {}

 protected:
  void OnStart() override;
};

}  // namespace dozen::Klotski
