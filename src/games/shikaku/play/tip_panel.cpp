/*
 * Slides the tip box in and out, spends a tip when the player agrees, and watches for the refill.
 * isShowed_ tells which way the next toggle goes, and canShow_ is false while the box moves, so a
 * press then changes nothing. From the start of Show to the end of Hide the panel holds isLock,
 * which keeps the other panels from acting. OnUpdate polls Tips only while the count is at 0.
 */
#include "games/shikaku/play/tip_panel.h"

#include <fmt/core.h>

#include "engine/tween.h"
#include "games/shikaku/play/board.h"
#include "games/shikaku/play/game_data.h"
#include "games/shikaku/play/game_manager.h"
#include "games/shikaku/play/localization.h"
#include "games/shikaku/play/main_script.h"
#include "games/shikaku/play/tips.h"
#include "style/basics.h"

namespace dozen::shikaku {
namespace {

constexpr float kMoveSeconds = 1, kShadeSeconds = 0.25f;
constexpr int kFramesBetweenChecks = 20;
/// In screen widths: far enough for the box not to spring back into view.
constexpr float kAway = 1.4f;

}  // namespace

void TipPanel::showTipPanel() {
  const GameData& data = GameData::getInstance();
  // These conditions apply to opening alone. The open panel has set isLock itself, and with the
  // same test it could not be closed.
  if (!isShowed_ && (data.isLock || data.isWin || !data.main->board->HasBoard())) return;
  Click();
  if (canShow_) isShowed_ ? Hide() : Show();
}

void TipPanel::yesHandler() {
  if (!isShowed_ || !canShow_) return;
  Click();
  Hide();
  // The tip is used at once, while the box is still on its way out.
  showTip();
}

void TipPanel::noHandler() {
  Click();
  if (isShowed_ && canShow_) Hide();
}

void TipPanel::Show() {
  canShow_ = false;
  GameData::getInstance().isLock = true;
  node().SetActive(true);
  // Comes before UpdateButtons, which reads the count that this loads.
  Tips::Load();
  UpdateButtons();

  tween::FadeTo(node().Child("shade").SetActive(true).SetAlpha(0), 1, kShadeSeconds);
  // Starts 1.4 widths to the right: on a node 1000 units wide, the box comes in from x = 1400.
  tween::MoveTo(node().Child("bg").SetActive(true).SetX(kAway * node().Size().x), {}, kMoveSeconds)
      .SetEase(Ease::OutElastic)
      .OnComplete([this] { isShowed_ = canShow_ = true; });
}

void TipPanel::Hide() {
  canShow_ = false;
  tween::FadeTo(node().Child("shade"), 0, kShadeSeconds);
  tween::MoveTo(node().Child("bg"), {kAway * node().Size().x, 0}, kMoveSeconds)
      .SetEase(Ease::OutElastic)
      .OnComplete([this] {
        // Only the children are switched off. The node stays active, so OnUpdate goes on counting
        // and a tip can come back while the box is closed.
        for (Node* child : node().Children()) child->SetActive(false);
        isShowed_ = false;
        canShow_ = true;
        GameData::getInstance().isLock = false;
      });
}

void TipPanel::showTip() {
  MainScript& main = *GameData::getInstance().main;
  // With no tip left, Use returns false and the board stays as it is.
  if (Tips::Use()) main.board->ShowBoughtTip();
  main.refreshView();
  main.tipButton->SetInteractable(false);
}

void TipPanel::UpdateButtons() {
  const bool hasTips = GameData::getInstance().tipRemain > 0;
  node().Child("bg/btnYes").Get<Button>().SetInteractable(hasTips);
  node().Child("bg/lb_notip").SetActive(!hasTips);
  node().Child("bg/lb_tip").SetActive(hasTips);
}

void TipPanel::OnUpdate() {
  // Lets 20 frames pass and does its work on the 21st.
  if (n_++ < kFramesBetweenChecks) return;
  n_ = 0;
  const GameData& data = GameData::getInstance();
  if (data.tipRemain > 0) return;

  const std::int64_t remaining = Tips::Refill();
  node().Child("bg/lb_notip").Get<Text>().text =
      Localization::Get("nextTip") +
      Tr(fmt::format("{} 秒", remaining), fmt::format("{} second{}", remaining, remaining == 1 ? "" : "s"));
  // At 0 Refill has already stored the new tip, so the label on the game panel and the buttons
  // here are brought up to date. That also hides the countdown.
  if (remaining > 0) return;
  data.main->refreshView();
  UpdateButtons();
}

}  // namespace dozen::shikaku
