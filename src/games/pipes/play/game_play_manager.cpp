/*
 * Runs a level from loading to the step onto the next one. The network holds the state of the
 * pipes, and the views follow it, matched by cell index. A tap, an undo or a hint changes the
 * network at once, then a short routine waits for the turn to finish, recolours the pipes and
 * checks for the win. A win is recorded immediately, and the result opens after a delay. Moving on
 * sets the board up again in the same scene, or goes to the home screen after the group's last
 * level.
 */
#include "games/pipes/play/game_play_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "engine/ui/button.h"
#include "games/pipes/play/content.h"
#include "games/pipes/play/game_manager.h"
#include "platform/log.h"
#include "services/config.h"
#include "style/basics.h"
#include "style/effects.h"

namespace dozen::Plumber {
namespace {

// Both the length of the turn and the wait in RotatePipe, so colours change when the pipe has come
// to rest. A hint's turn is shorter and therefore also ends within that wait.
constexpr float kTurnSeconds = 0.1f;
constexpr float kHintTurnSeconds = 0.05f;
constexpr float kSecondsPerDiagonal = 0.025f;

}  // namespace

void GamePlayManager::OnStart() {
  // Measured once, before BuildCells shrinks the node to the board. Later levels are fitted into
  // this room and not into the previous board's size.
  room_ = Rect::Around(node().Position(), {node().Parent()->Size().x, node().Size().y});
  gameOverPopup->onClose.Connect(*this, [this] { closeGameOver_ = true; });
  SetupLevel();
}

void GamePlayManager::SetupLevel() {
  StopAllRoutines();
  // A RotatePipe stopped above never reaches the line that clears isRotating_, so the flags have
  // to be reset here or taps would stay blocked.
  isGameOver_ = closeGameOver_ = isRotating_ = isLeaving_ = false;
  messages->HideAll();
  undoList_.clear();
  // Stays empty when the level fails to load, which is how GiveHint knows that there is no board.
  views_.clear();
  network_ = {};
  node().DestroyChildren();
  playSeconds_ = 0;

  const bool loaded = LoadLevel();
  // Sent on failure too. The network is still empty at this point, so a listener cannot read the
  // new board from it yet.
  onSetUp.Emit(loaded);
  if (!loaded) return;
  network_ = Network(level_, GameManager::Get().cellTemplates);
  // Comes before BuildCells so that the views are made from cells already in their fixed position.
  FixHintedCells();
  BuildCells();
  After(0.5f, [this] {
    if (!isGameOver_) messages->ShowMessage(level_.messagePopupIndex);
  });
  // Restored hints may already solve the level, for example when the player left just after the
  // last hint. Without this check the win would wait for another turn.
  CheckGameOver();
}

void GamePlayManager::OnUpdate() {
  if (!isGameOver_ && !Input::IsCovered(node())) playSeconds_ += Time::Delta();
}

// On failure level_ keeps its former content, so the caller must not build from it.
bool GamePlayManager::LoadLevel() {
  const GameManager& game = GameManager::Get();
  const std::string path = game.currentLevelGroup().LevelPath(game.CurrentLevelNo());
  const std::optional<std::string> text = Assets::ReadText(path);
  if (!text) {
    Log::Error("Level Not Found at : {}", path);
    return false;
  }
  try {
    level_ = ParseLevel(*text, game.cellTemplates);
    return true;
  } catch (const MalformedData& fault) {
    Log::Error("the level {} cannot be played: {}", path, fault.what());
    return false;
  }
}

void GamePlayManager::FixHintedCells() {
  const GameManager& game = GameManager::Get();
  const std::optional<std::vector<int>> hinted = HintedCells(game.currentLevelGroup(), game.CurrentLevelNo());
  // Rejects an index past the end of the board and a blank cell. One such cell discards the whole
  // list, so the hints are restored completely or not at all.
  const auto isPipe = [this](int cell) {
    return cell < std::ssize(network_.Cells()) && network_.Cells()[cell].Type() != CellType::Blank;
  };
  if (!hinted || !std::ranges::all_of(*hinted, isPipe)) {
    Log::Warning("the cells that hints fixed on level {} are damaged and are ignored", game.CurrentLevelNo());
    return;
  }
  for (const int cell : *hinted) network_.Fix(cell);
}

void GamePlayManager::BuildCells() {
  const Vec2 count(level_.column, level_.row);
  // The tightest limit wins. A room of 1000 by 1200 with 5 columns, 8 rows and a largest cell of
  // 180 allows 200, 150 and 180, so cells are 150 and the board is 750 by 1200.
  const float cellSize = std::min({room_.Size().x / count.x, room_.Size().y / count.y, level_.maxCellSize});
  node().SetSize(count * cellSize).SetPosition(room_.Centre() + level_.levelContainerDelta * cellSize);

  for (int index = 0; index < std::ssize(network_.Cells()); ++index) {
    const int row = index / level_.column, column = index % level_.column;
    Node& place = node().AddChild(fmt::format("{} {}", row, column)).SetSize(cellSize);
    // Cells are placed by their centres from the top left corner, with y falling as rows go down.
    // At a cell size of 100, row 2 and column 1 lands at (150, -250).
    place.AnchorAt(Anchor::kTopLeft, Vec2(column + 0.5f, -row - 0.5f) * cellSize);
    const Cell& cell = network_.Cells()[index];
    if (cell.Type() == CellType::Blank) {
      style::Hollow(place.AddChild("Blank").SetSize(cellSize * 0.95f));
      // The empty entry keeps views_ in step with the network's cells. A blank cell gets no
      // button, so OnButtonClick is never connected for it.
      views_.emplace_back();
      continue;
    }
    views_.emplace_back(CellView::Dress(place, cell));
    place.Add<Button>().onClick.Connect(*this, [this, index] { OnButtonClick(index); });
    // Cells on the same diagonal appear together: row 1 and column 2 start after 3 * 0.025 = 0.075
    // seconds.
    for (Node* part : place.Children()) style::PopIn(*part, (row + column) * kSecondsPerDiagonal);
  }
}

void GamePlayManager::OnButtonClick(int cell) {
  if (isRotating_ || isGameOver_ || isLeaving_) return;
  const Cell& tapped = network_.Cells()[cell];
  // Saved before the turn, so that Undo can restore it.
  undoList_.push_back({cell, tapped.RotationValue});
  if (tapped.IsHint) style::Wobble(views_[cell]->node());
  Sound::Play(tapped.IsHint ? "Sounds/error" : "Sounds/turn");
  Turn(cell, tapped.RotationValue + 1);
}

// Undoing adds no entry of its own, so repeated calls walk back to the start. It does not look at
// isGameOver_; GameScene checks that before calling.
void GamePlayManager::Undo() {
  if (isRotating_ || isLeaving_ || undoList_.empty()) return;
  const UndoAction last = undoList_.back();
  undoList_.pop_back();
  Turn(last.cell, last.rotValue);
}

void GamePlayManager::Turn(int cell, int rotation) {
  network_.SetRotation(cell, rotation);
  views_[cell]->ApplyRotationOnImage(network_.Cells()[cell], kTurnSeconds);
  StartRoutine(RotatePipe());
}

bool GamePlayManager::GiveHint() {
  if (views_.empty() || isLeaving_) return false;
  for (int left = GameManager::Get().currentLevelGroup().NoOfHint; left > 0; --left) {
    // Asked again on every pass, because fixing a cell changes the answer. With two wrong cells
    // and three hints to give, the loop fixes two and stops.
    const std::vector<int> wrong = network_.WrongCells();
    if (wrong.empty()) break;
    const int cell = wrong[Random::Below(static_cast<int>(wrong.size()))];
    network_.Fix(cell);
    views_[cell]->ApplyRotationOnImage(network_.Cells()[cell], kHintTurnSeconds);
    style::Bump(views_[cell]->node());
  }
  // Stored in the frame in which the hint is paid for.
  std::vector<int> hinted;
  // Gathers the cells fixed earlier as well as the new ones, because SetHintedCells replaces the
  // stored list.
  for (int cell = 0; cell < std::ssize(network_.Cells()); ++cell) {
    if (network_.Cells()[cell].IsHint) hinted.push_back(cell);
  }
  const GameManager& game = GameManager::Get();
  SetHintedCells(game.currentLevelGroup(), game.CurrentLevelNo(), hinted);
  Sound::Play("Sounds/hint");
  StartRoutine(RotatePipe());
  return true;
}

Routine GamePlayManager::RotatePipe() {
  isRotating_ = true;
  co_await Seconds(kTurnSeconds);
  bool filledAnOutlet = false;
  // The |= evaluates its right side even after an outlet has been found, so the remaining pipes
  // are still recoloured. The && skips the null views of blank cells.
  for (std::size_t i = 0; i < views_.size(); ++i)
    filledAnOutlet |= views_[i] && views_[i]->UpdatePipeColor(network_.Cells()[i]);
  if (filledAnOutlet) Sound::Play("Sounds/fill");
  isRotating_ = false;
  CheckGameOver();
}

// The flag lets a level be won once, so its time enters the average a single time. Recording comes
// before the delay, so leaving during the compliment does not lose the win.
void GamePlayManager::CheckGameOver() {
  if (isGameOver_ || !network_.IsGameOver()) return;
  isGameOver_ = true;
  RecordCompletion();
  messages->HideAll();
  compliment->Show(level_.complimentType);
  Sound::Play("Sounds/win");

  // The pipes that were not needed step back, which takes a little longer to see.
  bool hasSpare = false;
  for (std::size_t i = 0; i < views_.size(); ++i) {
    const Cell& cell = network_.Cells()[i];
    if (cell.Type() != CellType::Middle || cell.HasAnyColor()) continue;
    hasSpare = true;
    tween::FadeTo(views_[i]->node(), 0.25f, 0.6f);
  }
  // The wait runs from 0.7 seconds, with no spare pipes and no compliment, to 1.9 with both.
  const float forCompliment = level_.complimentType == ComplimentType::None ? 0 : 0.6f;
  StartRoutine(ShowingGameOver((hasSpare ? 1.3f : 0.7f) + forCompliment));
}

Routine GamePlayManager::ShowingGameOver(float delay) {
  co_await Seconds(delay);
  menuPopup->Close();  // It may have been opened during the last turn.
  gameOverPopup->Open();
  style::Confetti();
}

void GamePlayManager::RecordCompletion() const {
  const GameManager& game = GameManager::Get();
  // With the hints removed, a replay starts with no cells fixed.
  SetHintedCells(game.currentLevelGroup(), game.CurrentLevelNo(), {});
  SetLevelCompleted(game.currentLevelGroup(), game.CurrentLevelNo(), static_cast<float>(playSeconds_));
}

void GamePlayManager::NextGame() {
  const GameManager& game = GameManager::Get();
  if (isLeaving_) return;
  // With level 11 completed, leaving level 12 costs coins and leaving level 11 is free. If the
  // coins cannot be spent, nothing changes. A skipped level is recorded like a solved one, with
  // the time played so far.
  if (game.CurrentLevelNo() > CompletedLevel(game.currentLevelGroup())) {
    if (!Config::SharedConfig().SpendCoins(GameConfig::numCoinForSkipGame)) return;
    RecordCompletion();
  }
  menuPopup->Close();
  Sound::Click();
  GoOn(0.8f);
}

void GamePlayManager::OnNextBtn() {
  gameOverPopup->Close();
  GoOn(0);
}

void GamePlayManager::GoOn(float delay) {
  GameManager& game = GameManager::Get();
  if (game.CurrentLevelNo() >= game.currentLevelGroup().TotalLevel) {
    PlayBackButton();
    game.openLevelSelection = true;
    return Scenes::Load(kHomeScene);
  }
  Sound::Click();
  // A ShowingGameOver that is still waiting must not open the old level's result during the delay.
  StopAllRoutines();
  isLeaving_ = true;
  // The stored level number changes only after the delay. Until then isLeaving_ holds back taps,
  // undo, hints and a second NextGame.
  After(delay, [this, next = game.CurrentLevelNo() + 1] {
    GameManager::SetCurrentLevelNo(next);
    SetupLevel();
  });
}

}  // namespace dozen::Plumber
