/*
 * Parses all level files at the start and builds one level at a time from that list. Build works
 * on a copy, cell by cell, and makes the board for the rules from what each cell really received.
 * Stars that report a square on them are counted against the stars placed; when the counts meet,
 * the win is signalled after a short wait, unless a star is uncovered or the level is loaded or
 * restarted before.
 */
#include "games/kelvaro/play/level_manager.h"

#include <algorithm>

#include "engine/assets.h"
#include "games/kelvaro/play/constants.h"
#include "games/kelvaro/play/teleport.h"
#include "platform/log.h"

namespace dozen::Kelvaro {

void LevelManager::Initialize() {
  for (const std::string& path : Assets::List(Constants::kLevelsFolder)) {
    try {
      listLevelData_.push_back(ParseLevel(Assets::ReadText(path).value_or("")));
    } catch (const MalformedLevel& error) {
      Log::Error("{} cannot be read: {}", path, error.what());
      // It keeps its place, or the progress stored for the later levels would pass to others.
      listLevelData_.push_back({.levelNumber = LevelsQty() + 1});
    }
  }
  // From here on a level is found by its place in the list, so files numbered 1, 2 and 4 are
  // played as levels 1, 2 and 3. Files with equal numbers keep the order in which they were
  // listed.
  std::ranges::stable_sort(listLevelData_, {}, &LevelData::levelNumber);
  services_.signals.StarHoverSignal.Connect(*this, &LevelManager::ResponseStarHover);
  services_.signals.StarUnHoverSignal.Connect(*this, &LevelManager::ResponseStarUnHover);
}

void LevelManager::LoadLevel(int levelNumber, float alphaOfObjs) {
  restarting_.Stop();
  completing_.Stop();
  // Must come before Build, which counts the level's stars through BuildCell.
  levelStars_ = hoverStars_ = 0;
  services_.gfManager.ResetAll();
  listFieldObjs_.clear();
  onLoaded.Emit(levelNumber, Build(levelNumber, alphaOfObjs));
}

bool LevelManager::Build(int levelNumber, float alphaOfObjs) {
  if (levelNumber < 1 || levelNumber > LevelsQty()) {
    Log::Error("Level number {} doesn't exist", levelNumber);
    return false;
  }
  // A copy, because the entries are overwritten below with what the pools could give, and a later
  // load has to start from the parsed level again.
  LevelData level = listLevelData_[levelNumber - 1];
  if (const std::string fault = FaultOf(level); !fault.empty()) {
    Log::Error("level {} is rejected: {}", levelNumber, fault);
    return false;
  }
  GameFieldManager& field = services_.gfManager;
  if (!field.GenerateCellsGrid(level.rows, level.columns, level.scaleCoeff)) return false;

  level.levelSqs.resize(field.ActiveCells().size());
  for (int cell = 0; cell < std::ssize(level.levelSqs); ++cell)
    level.levelSqs[cell] = BuildCell(cell, level.levelSqs[cell]);
  for (FieldObject* object : listFieldObjs_) object->SetAlpha(alphaOfObjs);
  // Made after the cells are built, so the rules and the field agree: an object that the pool
  // lacked is missing from both.
  field.board = Board(level);
  field.pieces = field.board.start;

  if (settings_.isCheckLevel) {
    for (const std::string& complaint : CheckLevel(level)) Log::Error("{}", complaint);
  }
  return true;
}

SquareBlocks LevelManager::BuildCell(int cell, SquareBlocks entry) {
  GameFieldManager& field = services_.gfManager;
  listFieldObjs_.emplace_back(*field.ActiveCells()[cell]);
  if (entry.block == FieldObjectTypes::Cell) {
    field.ActiveCells()[cell]->Dress(entry);
    return entry;
  }

  FieldObject* object = field.GetFieldObj(entry.block);
  if (!object) {
    Log::Error("{} didn't initialize", NameOf(entry.block));
    return {};
  }
  object->Dress(entry);
  field.Place(*object, cell);
  listFieldObjs_.emplace_back(object);
  if (entry.block == FieldObjectTypes::Star) ++levelStars_;
  // The board takes its colour from the placed teleport instead of from the level's entry.
  if (const auto* teleport = dynamic_cast<Teleport*>(object)) entry.color = teleport->NormalColor();
  return entry;
}

void LevelManager::RestartLevel(int levelNumber) {
  completing_.Stop();
  restarting_.Stop();
  TransparencyChanger(0, settings_.restartFlashTime);
  restarting_ = services_.async.After(settings_.restartFlashTime, [this, levelNumber] {
    // Loaded with alpha 0, so the new objects start out invisible and the fade below brings them
    // in. A restart takes twice the flash time, 0.44 s by default.
    LoadLevel(levelNumber, 0);
    TransparencyChanger(1, settings_.restartFlashTime);
  });
}

void LevelManager::TransparencyChanger(float alpha, float duration) {
  for (FieldObject* object : listFieldObjs_) object->ChangeTransparency(alpha, duration);
}

void LevelManager::ResponseStarHover() {
  // With two stars, the first hover gives 1 < 2 and returns; the second gives 2 and goes on to the
  // win.
  if (++hoverStars_ < levelStars_) return;
  services_.audioPlayer.PlayOneShot(settings_.auLvlComplete);
  completing_ = services_.async.After(settings_.waitCompleteFireTime,
                                      [this] { services_.signals.CompleteLevelSignal.Emit(); });
}

void LevelManager::ResponseStarUnHover() {
  // The floor matters if an unhover arrives after LoadLevel has zeroed the count: from -1,
  // covering every star would end one short of a win.
  hoverStars_ = std::max(hoverStars_ - 1, 0);
  completing_.Stop();
}

}  // namespace dozen::Kelvaro
