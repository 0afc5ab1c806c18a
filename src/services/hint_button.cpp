/*
 * Dresses the hint button; its badge polls the free count and shows the price once that reaches
 * zero.
 */
#include "services/hint_button.h"

#include "services/hints.h"
#include "style/controls.h"

namespace dozen {

void HintText::OnUpdate() {
  node().Get<Text>().SetNumber(Hints::Count());
  if (price) price->SetActive(Hints::Count() <= 0);
}

Button& HintButton(Node& node) {
  Button& button = style::ToolButton(node, "hint", "", style::kYellow);
  // The tag's parent node is kept, so hiding it hides the whole tag.
  Node& price = style::PriceTag(node, Hints::kPrice).node().Parent()->SetY(-26);
  price.Get<Panel>().color = style::kInk;
  style::Badge(node, "").node().Add<HintText>().price = price;
  return button;
}

}  // namespace dozen
