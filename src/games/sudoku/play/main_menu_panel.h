// The first screen: the choice of a size.
#pragma once

#include "games/sudoku/play/base_panel.h"
#include "style/displays.h"

namespace dozen::Sudoku {

class MainMenuPanel : public BasePanel {
 public:
  struct SizeButton {
    Ref<Node> node;
    Ref<Text> scheduleText;
    Ref<style::ProgressBar> bar;
  };

  /// Smallest first.
  std::array<SizeButton, 3> sizeButtons;

  void OnEnter() override;
  void OnResume() override;
  /// Leaves for the hub.
  void GoBack() override;

  void ChooseSize(GameType type);

 protected:
  void PadScreen() override;

 private:
  void ShowSchedules();
};

}  // namespace dozen::Sudoku
