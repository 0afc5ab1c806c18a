/*
 * Shows the solution a few steps at a time. TextManger picks the steps, finds or creates a label
 * at each end of their ways and queues the numbers in the ring. The ring visits the queue from the
 * lowest number up and hands each number to its label on arrival. A label with several numbers
 * cycles through them.
 */
#include "games/oneline/play/hints.h"

#include <fmt/core.h>

#include "engine/clock.h"
#include "engine/scenes.h"
#include "games/oneline/play/content.h"
#include "games/oneline/play/player_data.h"
#include "games/oneline/rules/grid_manager.h"
#include "services/hints.h"
#include "services/sound.h"
#include "style/effects.h"

namespace dozen::OneLine {

void TextM::addString(std::string text) {
  // The list is empty only before the first number, so the label pops in once. This test must come
  // before the number is appended.
  if (texts_.empty()) style::PopIn(node().SetActive(true));
  index_ = texts_.size();
  tm->text = texts_.emplace_back(std::move(text));
  startTime_ = Time::Now();
}

void TextM::OnUpdate() {
  if (Time::Now() - startTime_ > duration) changeText();
}

void TextM::changeText() {
  startTime_ = Time::Now();
  // Without this the remainder below would divide by zero.
  if (texts_.empty()) return;
  index_ = (index_ + 1) % texts_.size();
  tm->text = texts_[index_];
}

void AnimationHandler::runAnimationAtPosition() {
  isVisble_ = !posWithText_.empty();
  changeAlpha(isVisble_ ? 1 : 0);
  if (!isVisble_) return;
  scale_ = startScale;
  node().SetPosition(findAndDeleteLowestPosition()).SetScale(scale_);
}

Vec2 AnimationHandler::findAndDeleteLowestPosition() {
  // The map is sorted by step, so its first entry is the lowest. The entry is copied, which keeps
  // the label usable after the erase.
  const auto [step, label] = *posWithText_.begin();
  posWithText_.erase(step);
  label->addString(std::to_string(step));
  return label->node().Position();
}

void AnimationHandler::changeAlpha(float alpha) { node().SetAlpha(std::clamp(alpha, 0.f, 1.f)); }

void AnimationHandler::OnFixedUpdate() {
  if (!isVisble_) return;
  scale_ += Time::kFixedStep * scalingSpeed;
  // Opaque up to a scale of 0.7, then fading to nothing at 1.7. Growing from 0.6 at 1.5 a second,
  // a visit takes about 0.73 seconds.
  changeAlpha(targetScale - scale_);
  node().SetScale(scale_);
  if (scale_ >= targetScale) runAnimationAtPosition();
}

void TextManger::OnCreate() {
  figure->onBuilt.Connect(*this, &TextManger::OnBuilt);
  // A passed level has no visit left to go on with.
  figure->onSolved.Connect(*this, [this] {
    if (visitHints_) visitHints_->End();
  });
}

void TextManger::OnBuilt() {
  visitHints_ = node().Add<VisitHints>();
  visitHints_->Begin("oneline_visit_hints",
                     fmt::format("{}_{}", Chosen().worldSelected, Chosen().levelSelected));
  // Calls DoHints directly, so hints bought earlier in the visit come back without a new payment.
  for (int hint = 0; hint < visitHints_->Bought(); ++hint) DoHints();
}

bool TextManger::showHints() {
  // The hint is shown inside the payment call, and its result tells whether there was a step to
  // show. The purchase is noted for the visit only if there was.
  const HintPayment payment = PayForHint([this] {
    if (!DoHints()) return false;
    visitHints_->Buy();
    return true;
  });
  if (payment != HintPayment::FreeHint && payment != HintPayment::Coins) return false;
  PlayerData::instance()->SaveData();
  Sound::Play("Sounds/hint");
  return true;
}

bool TextManger::DoHints() {
  const std::vector<Ways>& ways = figure->drawing().ways();
  // The first hint makes this 3 and covers steps 1 to 3; the second makes it 6 and covers 4 to 6.
  const int last = ++showHint_ * kStepsPerHint;
  bool labelled = false;
  for (const auto& [step, pass] : SolutionOf(ways)) {
    if (step <= last - kStepsPerHint || step > last) continue;
    // The point a pass leaves gets the step's number and the one it reaches gets the next. Steps 1
    // to 3 thus number four points; the number shared by neighbouring steps is queued once.
    createOrUpdateTextM(ways[pass.way], pass.fromStart ? step : step + 1, pass.fromStart ? step + 1 : step);
    labelled = true;
  }
  // May cut short a swell in progress, but that number is already on its label.
  if (labelled) ring->runAnimationAtPosition();
  return labelled;
}

void TextManger::createOrUpdateTextM(const Ways& way, int forStart, int forEnd) {
  const auto queue = [this](int point, int step) {
    const Vec2 pos = GridManager::GetPosForGrid(point);
    TextM* label = findTextMAtPos(pos);
    ring->addAnimationToRun(step, label ? *label : CreatObj(pos));
  };
  queue(way.startingGridPosition, forStart);
  queue(way.endGridPositon, forEnd);
}

TextM* TextManger::findTextMAtPos(Vec2 pos) const {
  // Exact comparison works because labels are placed at the very position that GetPosForGrid gives
  // for the point.
  for (TextM* label : node().GetAll<TextM>()) {
    if (label->node().Position() == pos) return label;
  }
  return nullptr;
}

TextM& TextManger::CreatObj(Vec2 pos) {
  // Inactive until the ring arrives and addString wakes it.
  return Instantiate(textPrefab, &node()).SetPosition(pos).SetActive(false).Get<TextM>();
}

}  // namespace dozen::OneLine
