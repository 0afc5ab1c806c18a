/*
 * Writes each pack's coin amount and price when the dialog starts. Both text lists must hold
 * `kPackCount` entries by then, or `at` throws.
 */
#include "games/klotski/play/shop_dialog.h"

#include "style/basics.h"

namespace dozen::Klotski {

void CShopDialog::OnStart() {
  constexpr int kValues[kPackCount] = {1000, 6000, 10000};
  constexpr const char* kPrices[kPackCount] = {"0.99$", "3.99$", "5.99$"};
  Dialog::OnStart();
  for (int pack = 0; pack < kPackCount; ++pack) {
    valueTexts.at(pack)->text = std::to_string(kValues[pack]) + Tr(" 金币", " coins");
    priceTexts.at(pack)->text = kPrices[pack];
  }
}

}  // namespace dozen::Klotski
