// The builders of the game's scene and templates.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "games/sudoku/rules/board_size.h"

namespace dozen::Sudoku {

class CandidateNumberItem;
class GamePanel;
class GridItem;
class LevelSelectionPanel;

void BuildScene();

// The top of a menu screen: its children "GoBack_btn" and "Title".
Button& AddBackButton(Node& screen, std::string_view icon);
Node& AddTitle(Node& screen, std::string title);

void BuildMainMenu(Node& root);
void DressLevelList(LevelSelectionPanel& list);
void BuildLevelPage(Node& root);
void BuildLevelItem(Node& root);

void DressBoard(GamePanel& board);
void BuildPalace(Node& root, GameType type);
/// For the size that is being played.
void BuildGridItem(Node& root);

// A cell and a number key, on nodes that have their size. They take no taps, so the help can show them too.
GridItem& DressCell(Node& node, GameType type);
CandidateNumberItem& DressKey(Node& node);

void BuildPauseDialog(Node& root);
void BuildCongratulations(Node& root);
void BuildHelp(Node& root);

}  // namespace dozen::Sudoku
