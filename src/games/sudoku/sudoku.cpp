/*
 * Enters the Sudoku scene and its templates in the "sudoku" catalog, pairing each name with a
 * builder that dresses the root node it receives. Register adds the screens shared by all sizes by
 * hand, and AddSize adds the level list, board and palace once for each of the three sizes.
 */
#include "games/sudoku/sudoku.h"

#include "engine/scenes.h"
#include "games/sudoku/play/content.h"
#include "games/sudoku/play/game_panel.h"
#include "games/sudoku/play/level_selection_panel.h"
#include "games/sudoku/scenes/scenes.h"

namespace dozen::Sudoku {
namespace {

// List and Board must belong to the same size, which nothing here checks. The prefix
// "UIPanel/Sudoku_Four" yields "UIPanel/Sudoku_Four_GamePanel" and its level list; the palace
// instead takes its name from the content table.
template <class List, class Board>
void AddSize(const Catalog& catalog, const std::string& prefix) {
  catalog.AddTemplate(prefix + "_LevelSelectionPanel", [](Node& root) { DressLevelList(root.Add<List>()); });
  catalog.AddTemplate(prefix + "_GamePanel", [](Node& root) { DressBoard(root.Add<Board>()); });
  catalog.AddTemplate(ContentOf(Board::kType).palacePrefab,
                      [](Node& root) { BuildPalace(root, Board::kType); });
}

}  // namespace

void Register() {
  const Catalog catalog("sudoku");
  catalog.AddScene("Sudoku", BuildScene);

  // The screens are found through the table in assets/sudoku/UIPanelType.json.
  catalog.AddTemplate("UIPanel/MainMenuPanel", BuildMainMenu);
  catalog.AddTemplate("UIPanel/PausePanel", BuildPauseDialog);
  catalog.AddTemplate("UIPanel/CongratulationsPanel", BuildCongratulations);
  catalog.AddTemplate("UIPanel/HelpPanel", BuildHelp);
  AddSize<Sudoku_Four_LevelSelectionPanel, Sudoku_Four_GamePanel>(catalog, "UIPanel/Sudoku_Four");
  AddSize<Sudoku_Six_LevelSelectionPanel, Sudoku_Six_GamePanel>(catalog, "UIPanel/Sudoku_Six");
  AddSize<Sudoku_Nine_LevelSelectionPanel, Sudoku_Nine_GamePanel>(catalog, "UIPanel/Sudoku_Nine");

  // These names come from constants rather than literals, so a rename in the content header
  // reaches this table as well.
  catalog.AddTemplate(kGridItemPrefab, BuildGridItem);
  catalog.AddTemplate(kLevelPagePrefab, BuildLevelPage);
  catalog.AddTemplate(kLevelItemPrefab, BuildLevelItem);
}

}  // namespace dozen::Sudoku
