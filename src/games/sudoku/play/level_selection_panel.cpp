/*
 * Lists a game's levels in pages and opens the board for the one chosen. A page is made when it is
 * first turned to and then kept, so the scroll holds only the pages visited so far. Each button is
 * refreshed from the facade when it is made and again when the list resumes, because a solved
 * level changes times and locks. A tap sets the facade's level before the board is pushed, as the
 * board reads it on entry.
 */
#include "games/sudoku/play/level_selection_panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/scenes.h"
#include "games/sudoku/play/content.h"
#include "games/sudoku/play/dictionary_extension.h"
#include "games/sudoku/play/game_facade.h"
#include "services/sound.h"
#include "style/effects.h"

namespace dozen::Sudoku {
namespace {

/// The share of a page that a drag must cover to turn it.
constexpr float kSwipe = 0.1f;

// Level 0, which stands for nothing solved or no levels, also gives page 1, so there is always at
// least one page.
int PageOf(int id) { return std::max(id - 1, 0) / LevelSelectionPanel::kLevelsPerPage + 1; }

}  // namespace

void LevelSelectionPanel::OnEnter() {
  LevelItem::LevelItemOnClick().Connect(*this, &LevelSelectionPanel::PlaySudoku);
  BasePanel::OnEnter();
  style::EaseIn(pageScroll->node());
}

void LevelSelectionPanel::OnResume() {
  for (const auto& [id, item] : levelItemDict) Refresh(*item);
  BasePanel::OnResume();
  style::EaseIn(pageScroll->node());
}

void LevelSelectionPanel::OnExit() {
  LevelItem::LevelItemOnClick().Disconnect(*this);
  BasePanel::OnExit();
}

// Starts on the page of the last solved level. currentPage must be set before LoadingPage, which
// compares with it.
void LevelSelectionPanel::Init() {
  totalNumberOfLevels = facade->GetTotalLevel();
  totalNumberOfPage = PageOf(totalNumberOfLevels);
  currentPage = std::min(PageOf(facade->GetSuccessFulLevel()), totalNumberOfPage);
  emptyNotice->SetActive(totalNumberOfLevels == 0);
  pageScroll->EndDrag.Connect(*this, &LevelSelectionPanel::EndDrag);
  LoadingPage(currentPage);
  MoveToCurrentPage();
}

void LevelSelectionPanel::LoadingPage(int page) {
  const int first = (page - 1) * kLevelsPerPage + 1;
  const int last = std::min(page * kLevelsPerPage, totalNumberOfLevels);
  // With no levels, first is 1 and last is 0, so no page is made.
  if (first > last || levelPageItemDict.contains(page)) return;

  Node& node = Instantiate(kLevelPagePrefab, &pageScroll->Row());
  levelPageItemDict[page] = node;
  // Pages are turned one at a time, so those made form an unbroken run and a new one belongs at
  // one end. Starting on 3, page 2 goes before it and page 4 after.
  page < currentPage ? pageScroll->Prepend(node) : pageScroll->Append(node);

  // Places are measured from the top left corner, half the grid's size left of and above the
  // page's centre.
  const Vec2 corner = pageLayout.SizeFor(kLevelsPerPage) * Vec2{-0.5f, 0.5f};
  for (int id = first; id <= last; ++id) {
    auto& item = Instantiate(kLevelItemPrefab, &node).Get<LevelItem>();
    item.node().SetName(fmt::format("Level{}", id)).SetPosition(corner + pageLayout.CellCentre(id - first));
    item.SetLevelValue(id);
    Refresh(item);
    levelItemDict[id] = item;
  }
}

// The time goes first because SetLock reads its text to decide on the play image.
void LevelSelectionPanel::Refresh(LevelItem& item) const {
  item.SetBestClearanceTime(facade->GetCurrentLevelBestClearanceTime(item.GetID()));
  item.SetLock();
}

// The page is made while currentPage is still the old one, which tells LoadingPage the side to add
// it on. At either end the clamp gives the same page and the list slides back.
void LevelSelectionPanel::TurnPage(int step) {
  Sound::PlayButton();
  const int page = std::clamp(currentPage + step, 1, totalNumberOfPage);
  LoadingPage(page);
  currentPage = page;
  MoveToCurrentPage();
}

// The position comes from the node, not the page number, since pages added in front shift the
// rest. After starting on 3 and turning back, page 2 is at 0 and page 3 at 1.
void LevelSelectionPanel::MoveToCurrentPage() {
  const Node* page = DictionaryExtension::TryGet(levelPageItemDict, currentPage);
  pageScroll->MoveTo(page ? page->SiblingIndex() : 0, ContentOf(type).pageSeconds);
  pageText->text = fmt::format("{:02}/{}", currentPage, totalNumberOfPage);
}

void LevelSelectionPanel::EndDrag(float pages) {
  // A lone page has nowhere to slide to, so any pull on it counts. A finger that outstays the list does not.
  const bool isSwipe = pageScroll->PageCount() == 1 ? pages != 0 : std::abs(pages) >= kSwipe;
  if (!isSwipe || !TakesInput()) return MoveToCurrentPage();
  TurnPage(pages > 0 ? 1 : -1);
}

void LevelSelectionPanel::PlaySudoku(int id) {
  Sound::PlayButton();
  facade->SetCurrentLevel(id);
  uIMng->PushPanel(ContentOf(type).board);
}

void LevelSelectionPanel::GoBack_btnOnClick() {
  Sound::PlayButton();
  uIMng->PopPanel();
}

void LevelSelectionPanel::AdaptToTheScreen_1920_1200() {
  constexpr float kScale = 0.9f;
  pageScroll->node().SetScale(kScale);
  selectPageBox->SetScale(kScale).SetPosition({0, 276});
}

void LevelSelectionPanel::PadScreen() {
  constexpr float kScale = 0.8f;
  pageScroll->node().SetScale(kScale).SetPosition({0, 30});
  selectPageBox->SetScale(kScale).SetPosition({0, 121});
}

}  // namespace dozen::Sudoku
