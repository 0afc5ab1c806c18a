/*
 * Plays the applause banner and a run of four fireworks as routines that wait between their steps.
 * Praise looks up the banner by group size, shows it and then hands over to Fireworks. Both keep a
 * reference to the game across their waits, so the game must outlive them.
 */
#include "games/twinkle/play/praise.h"

#include "engine/clock.h"
#include "engine/scenes.h"
#include "games/twinkle/play/content.h"
#include "games/twinkle/play/twinkle_game_play.h"

namespace dozen::twinkle {
namespace {

struct Applause {
  int stars;
  Translated words;
  Color color;
};

// Ordered from the highest threshold down, because ApplauseFor takes the first that fits: 13 stars
// miss 20 and 16 and get "Cool!". Below 8 there is no entry.
constexpr Applause kApplause[] = {
    {20, {"不可思议！", "Fantastic!"}, style::kPink},
    {16, {"太棒了！", "Awesome!"}, style::kOrange},
    {12, {"真酷！", "Cool!"}, style::kCyan},
    {8, {"不错！", "Good!"}, style::kGreen},
};

const Applause* ApplauseFor(int stars) {
  for (const Applause& applause : kApplause) {
    if (stars >= applause.stars) return &applause;
  }
  return nullptr;
}

/// One of the colours from `first` to `last`, of purple, red and yellow.
void Launch(const TwinkleGamePlay& game, int first, int last, const char* sound) {
  constexpr const char* kFireworks[] = {"fireworks_purple", "fireworks_red", "fireworks_yellow"};
  Node& burst = Instantiate(Prefab(kFireworks[Random::Between(first, last)]));
  burst.SetX(static_cast<float>(Random::Between(-5, 4))).SetY(Random::Float(-3, 6)).DestroyAfter(2);
  game.PlaySound(sound);
}

Routine Fireworks(const TwinkleGamePlay& game) {
  constexpr int kPurple = 0, kRed = 1, kYellow = 2;
  Launch(game, kPurple, kYellow, "fireworks1");
  co_await Seconds(Random::Float(0.2f, 0.5f));
  Launch(game, kRed, kYellow, "fireworks2");
  co_await Seconds(Random::Float(0.1f, 0.3f));
  Launch(game, kPurple, kRed, "fireworks3");
  co_await Seconds(Random::Float(0.2f, 0.4f));
  Launch(game, kRed, kRed, "fireworks2");
}

}  // namespace

Routine Praise(const TwinkleGamePlay& game, int stars) {
  // The marker is tested before the lookup; as a count, -1 would find no applause and end the
  // routine without fireworks.
  if (stars != kFireworksOnly) {
    const Applause* applause = ApplauseFor(stars);
    if (!applause) co_return;
    // Larger groups wait longer: 12 stars give 2.2 seconds, 20 give 3.
    co_await Seconds(0.1f * stars + 1);

    Node& banner = Instantiate(Prefab("Applause"), FindNode(kUiRoot));
    banner.Child("Text").Get<Text>().text = Tr(applause->words);
    banner.Child("Ribbon").Get<Panel>().color = applause->color;
    banner.DestroyAfter(2.1f);
    game.PlaySound("applause");
  }
  // The banner lasts 2.1 seconds, so the first firework goes up just before it disappears.
  co_await Seconds(2);
  co_await Fireworks(game);
}

}  // namespace dozen::twinkle
