/*
 * Turns each key press or tap into an action, at most one a frame. OnUpdate hands a tap to one of
 * three handlers, by whether the game is paused, the colour chooser is open or neither holds. On
 * the board a tap serves an armed tool first, then a level with no move left, and only then the
 * selection and the pop. Both ways out through the pause panel settle what is stored before they
 * load a scene.
 */
#include "games/twinkle/play/twinkle_input.h"

#include <fmt/core.h>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "games/twinkle/play/content.h"
#include "games/twinkle/play/praise.h"
#include "games/twinkle/rules/scoring.h"
#include "services/ads.h"
#include "services/config.h"
#include "style/effects.h"

namespace dozen::twinkle {

// The timer starts full, so input is open from the first frame. A handler that sets it to 0 shuts
// out keys and taps alike until kGateSeconds have gone by.
void TwinkleInput::OnUpdate() {
  timeSpace_ += Time::Delta();
  if (timeSpace_ < kGateSeconds) return;

  // The key is tested before the chooser, so Back pauses the game even while a colour is being
  // chosen.
  if (Input::TakeKey(Key::Back)) {
    if (isPaused_) return GoBack();
    StartRoutine(DoPause());
    return;
  }
  if (!Input::PointerDown()) return;

  const Node* pressed = Input::HitAt(Input::PointerPosition()).presses;
  const std::string button = pressed ? pressed->Name() : "";
  if (pressed) game->PlaySound("click");
  if (isPaused_) return TapWhilePaused(button);
  if (tools->isPendingSelectColor()) return TapWhileChoosing(button);
  TapWhilePlaying(button, Camera::ScreenToWorld(Input::PointerPosition()));
}

void TwinkleInput::TapWhilePlaying(const std::string& button, Vec2 point) {
  if (button == "PauseButton") {
    timeSpace_ = 0;
    StartRoutine(DoPause());
    return;
  }
  // A tool button's tap still goes on to TouchBegun, which after a game over restarts the scene
  // wherever the finger landed.
  if (button == "btnRefresh" || button == "btnPaint" || button == "btnHummer") timeSpace_ = 0;
  if (button == "btnRefresh") tools->OnRefreshTapped();
  if (button == "btnPaint") tools->Arm(tools->paint);
  if (button == "btnHummer") tools->Arm(tools->Hummer);
  StartRoutine(TouchBegun(point));
}

void TwinkleInput::TapWhileChoosing(const std::string& button) {
  if (button == "PaintClose") tools->CloseChooser();
  // The last character picks the colour: "PaintStar1" gives '1' - '1' = 0, the first on offer.
  if (button.starts_with("PaintStar")) tools->ChooseColor(button.back() - '1');
}

Routine TwinkleInput::TouchBegun(Vec2 point) {
  if (game->isGameOver) {
    TwinkleGamePlay::ClearGameState();
    Scenes::Load(kScene);
    co_return;
  }
  // The slot is fixed by where the finger went down, but its star is looked up after the wait
  // below, so the tap acts on whatever star has settled there by then.
  const std::optional<int> index = game->geometry.SlotAt(point);
  if (!index || !game->map || game->isLevelUp) co_return;

  // A tap during a pop hurries it instead of being lost. DoPop lowers isPoping when the board has
  // settled, which ends this loop.
  while (game->map->isPoping) {
    game->map->SpeedUp = true;
    co_await Seconds(0.05f);
  }
  if (game->map->GetSlot(*index).HasStar() && !tools->IsPainting()) TapStar(*index);
}

void TwinkleInput::TapStar(int index) {
  TwinkleMap& map = *game->map;
  game->ScoreState->text.clear();
  if (tools->UseOn(index)) return;
  if (!map.CheckCanContinue()) {
    // A tool took the last pair away. The player has passed up another, and has no other way on.
    game->StartRoutine(map.EndLevel());
    return;
  }

  // Read before Select, which would make it true. With double taps, the first tap on a group
  // selects it and a tap on any of its selected stars pops it.
  const bool wasSelected = map.GetSlot(index).IsSelected();
  if (!wasSelected) map.Select(index);
  // Copied now because DoPop sets SelectedNumber back to 0. A lone star gives 0 here, and DoPop
  // then returns at once.
  const int stars = map.SelectedNumber;
  if (wasSelected || !DoubleClick()) {
    game->StartRoutine(Praise(*game, stars));
    game->StartRoutine(map.DoPop());
  } else if (stars > 0) {
    game->ScoreState->text = Tr(fmt::format("{}个星星{}分", stars, GroupPoints(stars)),
                                fmt::format("{} Stars, Score = {}", stars, GroupPoints(stars)));
    game->ScoreState->node().Get<Animator>().Play("ScoreShow");
    game->PlaySound("pick");
  }
}

Routine TwinkleInput::DoPause() {
  // Raised before the wait, so that taps stop reaching the board while the panel is still to come.
  isPaused_ = true;
  co_await Seconds(0.2f);
  pausePanel_ = Instantiate(Prefab("PausePanel"), FindNode(kUiRoot));
  pausePanel_->SetScale(Config::SharedConfig().isFullScreen ? 0.88f : 1);
  pausePanel_->Child("Content/Record/labelRecord").Get<Text>().SetNumber(BestRecord());
  ShowTapMode();
  AdPacing::Request("PuaseTwinkle");
}

void TwinkleInput::ShowTapMode() {
  howToPop->text = DoubleClick() ? Tr("点一下相连的同色星星选中，再点一下消除",
                                      "Tap a group of one colour, then tap again to pop it")
                                 : Tr("点一下相连的同色星星即可消除", "Tap a group of one colour to pop it");
  // At the start of the scene there is no panel yet, and only the line under the board is set.
  if (!pausePanel_) return;
  Node& button = pausePanel_->Child("Content/btnClick");
  button.Child("Picture").Get<Image>().SetSprite(DoubleClick() ? "TwinklePng/DoubleClick"
                                                               : "TwinklePng/oneClick");
  button.Child("LabelClick").Get<Text>().text =
      DoubleClick() ? Tr("单击选择，双击消除", "Double Tap to Pop") : Tr("单击消除", "Tap to Pop");
}

void TwinkleInput::TapWhilePaused(const std::string& button) {
  if (button == "PauseClose" || button == "btnContinue") {
    isPaused_ = false;
    pausePanel_->SetInteractable(false).DestroyAfter(0.5f);
    // The member is emptied as the fade begins, so ShowTapMode no longer touches the old panel.
    // The fade takes 0.25 seconds and the panel is destroyed after 0.5.
    tween::FadeTo(*std::exchange(pausePanel_, nullptr), 0, 0.25f);
  } else if (button == "btnClick") {
    SetDoubleClick(!DoubleClick());
    ShowTapMode();
  } else if (button == "btnExit") {
    timeSpace_ = 0;
    GoBack();
  } else if (button == "btnRetry") {
    DoRetry();
  }
}

void TwinkleInput::GoBack() {
  game->SaveAndStop();
  LeaveFor("Home");
}

void TwinkleInput::DoRetry() {
  game->KeepForRetry();
  LeaveFor(kScene);
}

void TwinkleInput::LeaveFor(const std::string& scene) {
  SetEnabled(false);  // What was stored must be the last thing that the player did.
  // HeldLoad is called at once, as the lambda is made; only Activate waits the 0.2 seconds.
  After(0.2f, [load = Scenes::HeldLoad(scene)] { load.Activate(); });
}

}  // namespace dozen::twinkle
