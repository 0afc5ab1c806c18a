/*
 * Runs one level from opening to completion. OnStart takes the world and level from GameState,
 * loads the level, and only then listens to TileRegion, whose signals count the moves and report a
 * full board. OnComplete closes play through canPlay, stores the result and may unlock the next
 * level; Replay opens play again. Hints are stored as soon as one is shown, but the placement only
 * at completion, so a half-filled board is not kept.
 */
#include "games/brisolt/play/main_controller.h"

#include "engine/camera.h"
#include "games/brisolt/play/content.h"
#include "games/brisolt/play/game_state.h"
#include "kit/dialog_controller.h"
#include "kit/options.h"
#include "kit/utils.h"
#include "platform/log.h"
#include "services/ads.h"
#include "services/game_rate.h"
#include "services/hints.h"
#include "services/level_controller.h"
#include "services/sound.h"
#include "style/basics.h"
#include "style/displays.h"
#include "style/effects.h"

namespace dozen::Brisolt {
namespace {

/// The third level of every four brings a gift.
constexpr int kGiftInterval = 4, kGiftLevel = 3;
/// From the start of the last tile's fade to the completion dialog.
constexpr float kCompleteDelay = 0.7f;

std::string TeachingText() {
  return Tr("把拼块拖到棋盘上，填满每一格。", "Drag the pieces up to fill every slot.");
}

}  // namespace

void MainController::OnCreate() {
  BaseController::OnCreate();
  BecomeInstance();
}

void MainController::OnStart() {
  BaseController::OnStart();
  if (Screen::Ratio() > kVeryTall) {
    FindNode("Header")->SetY(-100 * kUnit);
    FindNode("Footer")->SetY(-1170 * kUnit);
  }
  GameState& state = GameState::Get();
  world_ = state.chosenWorld;
  level_ = state.chosenLevel;
  levelText->text = Tr("关卡 ", "Level ") + std::to_string(level_);
  state.canPlay = true;
  if (!LoadLevel()) {
    notice->text = style::UnloadableLevelText();
    // Leaving here keeps the signals unconnected: no moves are counted, and no gift or rating is
    // offered.
    return;
  }

  tileRegion->onComplete.Connect(*this, &MainController::OnComplete);
  tileRegion->onPieceLanded.Connect(*this, [this] { Utils::IncreaseNumMoves(world_, level_); });
  if (Teaches()) Teach();
  ProcessLevelGift();
  // Opening counts as well: opening a level and landing three pieces adds 4 to the stored number.
  Utils::IncreaseNumMoves(world_, level_);
  AskRate();
}

// A missing file is thrown as MalformedLevel, so it ends in the same handler as a text that does
// not parse. Damaged saved data is milder: it is logged and the level still opens.
bool MainController::LoadLevel() try {
  const std::optional<std::string> text = kit::CUtils::ReadFileContent(LevelPath(world_, level_));
  if (!text) throw MalformedLevel("it is missing");
  const GameLevel gameLevel = ParseLevel(*text);

  // SavePrefs stores this with the placement, which lets a later load notice that the level's text
  // has changed.
  fingerprint_ = LevelFingerprint(*text);
  const SavedPlacement saved = ReadPlacement(gameLevel, Utils::GetLevelData(world_, level_), fingerprint_);
  if (saved.stale) {
    Log::Info("the saved placement of {} was made on other content of the level; it is dropped",
              LevelPath(world_, level_));
  } else if (!saved.placed) {
    Log::Warning("the saved placement of {} is damaged and is ignored", LevelPath(world_, level_));
  }
  // With no usable placement, a list of empty entries, one for each piece, sends them all to the
  // tray. Load must come before ShowHints, which takes the ghosts' shapes from the loaded level.
  tileRegion->Load(gameLevel, saved.placed.value_or(LevelPrefs(gameLevel.pieces.size())));

  const std::optional<std::vector<Hint>> hints = ParseHints(gameLevel, Utils::GetLevelHints(world_, level_));
  if (!hints) Log::Warning("the saved hints of {} are damaged and are ignored", LevelPath(world_, level_));
  tileRegion->ShowHints(hints.value_or(std::vector<Hint>()));
  return true;
} catch (const MalformedLevel& fault) {
  Log::Error("the level {} cannot be played: {}", LevelPath(world_, level_), fault.what());
  return false;
}

bool MainController::Teaches() const { return world_ == 1 && level_ == 1; }

void MainController::Teach() {
  // A completed level reopens full, with nothing left to teach until it is replayed.
  const Piece& first = *tileRegion->pieces().front();
  if (first.status() != Piece::Status::OnBottom) return;
  notice->text = TeachingText();

  Node& hand = style::Hand(tileRegion->dragRegion->AddChild("Hand"), 120);
  style::Demonstrate(
      hand, {hand.PositionAtScreen(first.node().ScreenPosition()), GetLocalPosition(first.info.center())});
  // The landing of any piece removes the hand; the text stays until the level is completed.
  tileRegion->onPieceLanded.Connect(hand, [&hand] { hand.Destroy(); });
  hand_ = hand;
}

void MainController::OnUpdate() {
  if (hand_) hand_->SetActive(!kit::DialogController::IsDialogShowing());
}

void MainController::ProcessLevelGift() {
  // Levels 3, 7, 11 and so on pass, since 7 % 4 is 3.
  if (level_ % kGiftInterval != kGiftLevel || Utils::IsGiftReceived(world_, level_)) return;
  // The gift dialog gives its hints as it shows, so the gift is marked received in that frame.
  After(kGiftDelay, [world = world_, level = level_] {
    Utils::ReceiveGift(world, level);
    kit::DialogController::ShowDialog(kit::DialogType::LevelGift);
  });
}

void MainController::AskRate() { OfferRating(level_, &node()); }

void MainController::ShowHint() {
  Sound::Click();
  // The ghost is stored with the level in the frame in which the hint is paid for.
  PayForHint([this] {
    // False means that no ghost appeared, either because play is closed or because TileRegion
    // found nothing to hint.
    if (!GameState::Get().canPlay || !tileRegion->ShowHint()) return false;
    SaveHints();
    return true;
  });
}

void MainController::OnComplete(int numTile) {
  GameState::Get().canPlay = false;
  notice->text.clear();
  SavePrefs();
  // TileRegion empties its hints before it reports completion, so this removes the stored ones.
  SaveHints();
  // With level 5 the highest unlocked, finishing 5 opens 6, while finishing 3 again changes
  // nothing.
  if (LevelController::GetUnlockLevel(world_) == level_) LevelController::SetUnlockLevel(world_, level_ + 1);
  // For 20 tiles the wait is 20 * 0.03 + 0.7 = 1.3 seconds.
  celebration_ = After(numTile * TileRegion::kFadeInterval + kCompleteDelay, [] {
    kit::DialogController::ShowDialog(kit::DialogType::Complete);
    style::Confetti();
  });
  Sound::Play(Sound::Others::Complete);
  AdPacing::CountSuccess("GameSuccessBrisolt");
}

void MainController::SavePrefs() {
  Utils::SetLevelData(world_, level_, WritePlacement(tileRegion->Placement(), fingerprint_));
}

void MainController::SaveHints() {
  const std::vector<Hint>& hints = tileRegion->hints();
  Utils::SetLevelHints(world_, level_, hints.empty() ? "" : WriteHints(hints));
}

void MainController::Replay() {
  // Without this, a replay begun during the wait would still bring up the completion dialog.
  celebration_.Stop();
  GameState::Get().canPlay = true;
  tileRegion->Clear();
  if (Teaches()) notice->text = TeachingText();
  Sound::Play(Sound::Others::Replay);
}

}  // namespace dozen::Brisolt
