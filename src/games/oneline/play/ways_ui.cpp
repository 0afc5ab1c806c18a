/*
 * Shows one way as three stacked lines between two markers and restyles them by the passes still
 * left. `way` must be set before `createUI`, which also reads the current theme. `chageColor` sets
 * every property that a state shows, so it serves for a pass taken back as well as for a new one.
 */
#include "games/oneline/play/ways_ui.h"

#include <algorithm>

#include "games/oneline/play/content.h"
#include "games/oneline/play/scenery.h"
#include "games/oneline/rules/grid_manager.h"

namespace dozen::OneLine {
namespace {

constexpr Color kMultiPassColor{1, 0, 0, 0.6f};
constexpr float kAlphaPerPass = 0.2f;
constexpr float kOpenWidth = 0.07f, kMultiPassWidth = 0.17f, kLastPassWidth = 0.1f, kDrawnWidth = 0.15f,
                kGlowWidth = 0.3f;

}  // namespace

void WaysUI::createUI() {
  dot1->SetPosition(GridManager::GetPosForGrid(way.startingGridPosition));
  dot2->SetPosition(GridManager::GetPosForGrid(way.endGridPositon));
  for (Node* dot : {dot1.Get(), dot2.Get()}) dot->Get<Graphic>().color = ThemeChanger::current().dotColor;
  // The ends are read from the markers, so these must have been placed first.
  line->points = underlay->points = groove->points = {childPos(0), childPos(1)};
  chageColor(0);
}

Vec2 WaysUI::childPos(int child) const { return (child == 0 ? dot1 : dot2)->Position(); }

Vec2 WaysUI::pointOnLine() const { return Lerp(childPos(0), childPos(1), 0.2f); }

void WaysUI::chageColor(int connectTime) {
  // A swell still running would go on writing its own width over the one set below.
  twang_.Kill();
  const int passesLeft = way.Passes() - connectTime;
  node().SetOrder(passesLeft == 0 ? Layer::kDrawnWay : Layer::kOpenWay);
  groove->SetEnabled(passesLeft > 1);
  underlay->SetEnabled(passesLeft == 0 || way.Passes() > 1);
  if (passesLeft == 0) {
    line->color = ThemeChanger::current().lineColor;
    line->width = kDrawnWidth;
    underlay->color = line->color.WithAlpha(0.16f);
    underlay->width = kGlowWidth;
  } else if (way.Passes() > 1) {
    // Each pass makes the red denser: 0.6 at first, 0.8 after one, and full from the second on.
    line->color = kMultiPassColor.WithAlpha(std::min(kMultiPassColor.a + kAlphaPerPass * connectTime, 1.f));
    line->width = underlay->width = passesLeft > 1 ? kMultiPassWidth : kLastPassWidth;
    underlay->color = kOpenColor;
  } else {
    line->color = kOpenColor;
    line->width = kOpenWidth;
  }
}

void WaysUI::Twang() {
  constexpr float kSwell = 1.8f;
  // The last swell must end first, or its passing width would be taken for the resting one. A
  // drawn way swells from 0.15 to 0.27.
  twang_.Finish();
  twang_ = tween::Value(*this, line->width * kSwell, line->width, 0.35f, [this](float width) {
             line->width = width;
           }).SetEase(Ease::OutBack);
}

}  // namespace dozen::OneLine
