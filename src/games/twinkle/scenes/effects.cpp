// The templates that stand in the world and move by themselves.
#include <cmath>

#include "engine/graphics/particles.h"
#include "games/twinkle/play/content.h"
#include "games/twinkle/play/twinkle_item.h"
#include "games/twinkle/scenes/scenes.h"
#include "style/basics.h"
#include "style/effects.h"

namespace dozen::twinkle {
namespace {

// In the order of the board's colours, which count from 1, so colour c is entry c - 1: green,
// colour 2, is entry 1. `RegisterEffects` pairs the same index with `FXList`.
constexpr Color kStarColors[kColorCount] = {style::kBlue, style::kGreen, style::kPurple, style::kRed,
                                            style::kYellow};
// One above the world's own order, so that bursts and fireworks are drawn over the stars.
constexpr int kEffectOrder = Order::kWorld + 1;

/// One world unit across.
void BuildStar(Node& root) {
  // `TwinkleItem` keeps the parts that play changes later: the image has no sprite yet, and the
  // frame stays inactive until the star is selected.
  auto& item = root.Add<TwinkleItem>();
  Node& body = root.AddChild("Star").SetSize(1);
  item.Star = body.Add<Image>();
  item.SelectFrame = body.AddChild("SelectFrame").SetSize(1).SetActive(false);
  item.SelectFrame->Add<Panel>(kWhite, 0.2f).stroke = 0.075f;
  // The poses move the child `body` and leave the root alone, so the star's place on the board is
  // never disturbed. They outlive this call, which is sound because `body` refers to a node that
  // the root owns. `StarSelect` follows half a sine wave: up 0.12 at t = 0.5, and back to 0 at t =
  // 1. `StarVanish` ends at scale 0 and alpha 0.
  root.Add<Animator>()
      .AddState({"Idle"})
      .AddState({"StarSelect", 0.22f, [&body](float t) { body.SetY(0.12f * std::sin(kPi * t)); }})
      .AddState({"StarVanish", 0.18f,
                 [&body](float t) { body.SetScale(1 - Eased(Ease::InBack, t)).SetAlpha(1 - t * t); }});
}

// Gravity outweighs the launch: even a piece that leaves straight up at the top speed of 9 turns
// after less than 9 / 20 = 0.45 s, within the shortest life of 0.6 s.
void BuildBurst(Node& root, Color color) {
  root.SetOrder(kEffectOrder)
      .Add<Particles>(Emission{.sprites = {"Shapes/star"},
                               .colors = {color, color, color.Lighter(0.6f)},
                               .burst = 12,
                               .area = {0.5f, 0.5f},
                               .seconds = {0.6f, 1},
                               .size = {0.2f, 0.5f},
                               .speed = {3, 9},
                               .degrees = {10, 170},
                               .gravity = {0, -20},
                               .drag = 1});
}

// Gravity is an eighth of a burst's and drag three times as strong, so the sparks spread fast,
// slow down and then sink gently.
void BuildFirework(Node& root, Color color) {
  root.SetOrder(kEffectOrder)
      .Add<Particles>(Emission{.sprites = {"Shapes/sparkle", "Shapes/star"},
                               .colors = {color, color.Lighter(0.4f), kWhite},
                               .burst = 70,
                               .seconds = {1, 1.8f},
                               .size = {0.18f, 0.4f},
                               .speed = {4, 10},
                               .gravity = {0, -2.5f},
                               .drag = 3});
}

// Measured in world units, unlike the texts on the canvas, but ordered one above the canvas so
// that the points fly over the head-up display.
void BuildFlyingPoints(Node& root) {
  root.SetOrder(Order::kCanvas + 1)
      .SetSize({1.3f, 0.74f})
      .Add<Panel>(style::kInk.WithAlpha(0.8f), Panel::kRound);
  style::Label(root, "", 0.56f, style::kYellow);
}

// Measured in canvas units. Ribbon and text are siblings, so both need the same turn of 5 degrees
// to stay in line.
void BuildApplause(Node& root) {
  Node& rays = root.SetY(-100).AddChild("Rays").SetSize(900);
  rays.Add<Image>("Shapes/rays", kWhite.WithAlpha(0.55f));
  Panel& ribbon = style::Tile(root.AddChild("Ribbon").SetSize({640, 190}).SetRotation(5), kWhite);
  ribbon.radius = Panel::kRound;
  style::Label(root.AddChild("Text").SetY(8).SetSize({560, 0}).SetRotation(5), "", 108, style::kInk);

  style::PopIn(root);
  // The rays turn for 2.1 s while the fade ends at 1.2 + 0.5 = 1.7 s, so they never come to a stop
  // in sight.
  tween::RotateBy(rays, -60, 2.1f).SetEase(Ease::Linear);
  tween::FadeTo(root, 0, 0.5f).SetDelay(1.2f);
}

}  // namespace

void RegisterEffects(const Catalog& catalog) {
  catalog.AddTemplate(Prefab("Star1"), BuildStar);
  for (int i = 0; i < kColorCount; ++i) {
    // `i` is captured by value, because the builder runs when the template is instantiated, long
    // after the loop has ended.
    catalog.AddTemplate(Prefab(FXList[i]), [i](Node& root) { BuildBurst(root, kStarColors[i]); });
  }
  catalog.AddTemplate(Prefab("fireworks_purple"), [](Node& root) { BuildFirework(root, style::kPurple); });
  catalog.AddTemplate(Prefab("fireworks_red"), [](Node& root) { BuildFirework(root, style::kRed); });
  catalog.AddTemplate(Prefab("fireworks_yellow"), [](Node& root) { BuildFirework(root, style::kYellow); });

  catalog.AddTemplate(Prefab("Applause"), BuildApplause);
  catalog.AddTemplate(Prefab("AddScoreText"), BuildFlyingPoints);
  // Canvas units again: 80 here, against 0.56 for the flying points in the world.
  catalog.AddTemplate(Prefab("AddScoreTextEnd"),
                      [](Node& root) { style::Label(root, "", 80, style::kYellow); });
}

}  // namespace dozen::twinkle
