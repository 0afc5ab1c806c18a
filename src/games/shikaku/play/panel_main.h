// The main menu: the way to the levels, the two switches and the store's pages.
#pragma once

#include "engine/ui/button.h"

namespace dozen::shikaku {

class Fade;

/// A short message in a box that can be closed. Its node is active only while it shows.
class Notice : public Component {
 public:
  /// The box "bg" gets the texts of these keys.
  void Show(std::string_view titleKey, std::string_view textKey);
  void Close();
};

/// On the menu's root. It brings the level menu in beside itself.
class PanelMain : public Component {
 public:
  Ref<Fade> fade;
  Ref<Toggle> musicToggle, sfxToggle;
  Ref<Notice> panelShop, notice;

  // Both go by the name of the control's node.
  void OnClick(const Node& button);
  void OnToggle(const Toggle& toggle);

  /// Takes one step back: out of a notice, from the screens beside the menu to the menu, or to the hub.
  void GoBack();

 protected:
  void OnStart() override;

 private:
  void SlideToLevels();
  void OpenStorePage(const std::string& address, std::string_view titleKey);

  bool slidAway_ = false;
};

/// Answers the message "exit", which the back key sends to "PanelFade".
class ExitListener : public Component {
 public:
  explicit ExitListener(PanelMain& menu) : menu_(menu) {}

 protected:
  void OnMessage(std::string_view name, std::string_view argument) override;

 private:
  Ref<PanelMain> menu_;
};

}  // namespace dozen::shikaku
