// The level screen: a world's levels, sixteen to a page.
#pragma once

#include "kit/base_controller.h"
#include "kit/snap_scroll_rect.h"

namespace dozen::Klotski {

class SelectLevelController : public kit::BaseController {
 public:
  static constexpr int kLevelsPerPage = 16;
  static constexpr Vec2 kPageSize{540, 700};

  static int PagesFor(int levels) { return (levels + kLevelsPerPage - 1) / kLevelsPerPage; }

  Ref<kit::SnapScrollRect> scrollRect;
  Ref<Text> titleText, starText, pageIndexText;
  Ref<Node> scrollViewContent;
  /// Holds the buttons; its origin is the middle of its left edge.
  Ref<Node> levelRegion;

  void OnBackClick();
  void ShowShopDialog();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void LoadLevelButtons(int count, int pages);
  void OnPageChanged(int page);
};

}  // namespace dozen::Klotski
