// The stack of open screens. The top one takes input; those below it are paused.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "games/sudoku/play/base_manager.h"
#include "games/sudoku/play/base_panel.h"
#include "games/sudoku/rules/screen_table.h"

namespace dozen::Sudoku {

class UIManager : public BaseManager {
 public:
  /// Reads the screen table.
  explicit UIManager(GameFacade& facade);

  /// Opens the main menu or, when that cannot be done, returns to the hub.
  void OnInit() override;

  /// Null, with nothing changed, for a screen that the table does not list.
  BasePanel* PushPanel(UIPanelType type);
  /// Closes the top `count` screens, one after another.
  void PopPanel(int count = 1);
  /// A screen is made when it is first asked for, and kept for the life of the scene.
  BasePanel* GetPanel(UIPanelType type);

 private:
  Node* CanvasTransform();

  Ref<Node> canvasTransform;
  std::map<UIPanelType, std::string> panelPathDict;
  std::map<UIPanelType, Ref<BasePanel>> panelDict;
  std::vector<Ref<BasePanel>> panelStack;
};

}  // namespace dozen::Sudoku
