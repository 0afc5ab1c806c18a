/*
 * Picks the figure's colours and the first track at random and keeps both in statics, where they
 * can be read without a component at hand. The theme is picked again whenever a `ThemeChanger` is
 * created, while the track index moves on by one with each call.
 */
#include "games/oneline/play/scenery.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/graphics/painter.h"
#include "games/oneline/play/content.h"
#include "services/music.h"

namespace dozen::OneLine {
namespace {

constexpr std::array musicTypes{MusicType::MainMusic1, MusicType::MainMusic2, MusicType::MainMusic3};

struct MusicRotation {
  int selectMusicIndex = Random::Below(musicTypes.size());
};

}  // namespace

const Theme& ThemeChanger::current() { return Static<Theme>(); }

void ThemeChanger::OnCreate() { Static<Theme>() = themes.at(Random::Below(std::ssize(themes))); }

void ScrollBackground::Paint(Painter& painter, const Rect& rect) {
  if (!sprite_) return;
  const Vec2 size = sprite_->size;
  // In whole units: a slow drift then changes the picture, and has it drawn, only a few times a second.
  const float offset = std::floor(std::fmod(Time::Now() * scrollSpeed, 1.0) * size.x);
  // Columns start `offset` to the left of the node, so the shift uncovers no gap. At a speed of
  // 0.125, ten seconds give 1.25 widths; the whole one drops out, and a picture 200 wide starts 50
  // to the left.
  for (float y = rect.min.y; y < rect.max.y; y += size.y) {
    for (float x = rect.min.x - offset; x < rect.max.x; x += size.x) {
      painter.DrawSprite(*sprite_, {{x, y}, Vec2{x, y} + size}, color);
    }
  }
}

void CUtils::ChangeGameMusic() {
  int& index = Static<MusicRotation>().selectMusicIndex;
  Music::Play(musicTypes[index]);
  // After the third track, index 2, comes (2 + 1) % 3 = 0 again.
  index = (index + 1) % musicTypes.size();
}

}  // namespace dozen::OneLine
