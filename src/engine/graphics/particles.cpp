/*
 * Keeps a list of short-lived sprites, moves them on each update and draws them relative to the
 * node. `Emit` adds particles with values drawn at random from the emission, both for the first
 * burst and for the steady stream that `OnUpdate` feeds. `OnUpdate` also ages them and drops those
 * whose time is up, and `Paint` works out size and opacity from that age.
 */
#include "engine/graphics/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/graphics/painter.h"

namespace dozen {
namespace {

/// The share of its life over which a particle fades out.
constexpr float kFadeShare = 0.35f;

float Draw(Emission::Range range) { return Random::Decorative(range.lowest, range.highest); }

template <class T>
const T& Pick(const std::vector<T>& choices) {
  // Should the draw be exactly 1, the remainder turns an index one past the end into 0. The list
  // must not be empty, which `Emit` checks first.
  return choices[static_cast<std::size_t>(Random::Decorative(0, 1) * choices.size()) % choices.size()];
}

}  // namespace

Particles::Particles(Emission emission) : emission(std::move(emission)) {
  // The parameter has been moved from by now, so the loop has to read the member.
  for (const std::string& path : this->emission.sprites) sprites_.push_back(LoadSprite(path));
}

void Particles::Emit(int count) {
  if (sprites_.empty() || emission.colors.empty()) return;
  for (int i = 0; i < count; ++i) {
    particles_.push_back({.position = emission.area * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})},
                          .velocity = Direction(Draw(emission.degrees)) * Draw(emission.speed),
                          .size = Draw(emission.size),
                          .angle = Draw({0, 360}),
                          .spin = Draw(emission.spin),
                          .age = 0,
                          .seconds = Draw(emission.seconds),
                          .color = Pick(emission.colors),
                          .sprite = Pick(sprites_)});
  }
}

void Particles::OnUpdate() {
  const float seconds = inRealTime ? Time::RealDelta() : Time::Delta();
  const bool steady = emitting && emission.perSecond > 0;
  if (steady) {
    // The fraction is carried over between frames: 30 a second at 1/60 s a frame owes 0.5 each
    // time, so one goes out every second frame.
    owed_ += emission.perSecond * seconds;
    Emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
  }
  // Exponential, so that two half frames slow a particle as much as one whole frame.
  const float slowing = std::exp(-emission.drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * slowing + emission.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.seconds; });
  if (destroysNode && !steady && particles_.empty()) node().Destroy();
}

void Particles::Paint(Painter& painter, const Rect&) {
  const Affine toPixels = painter.toPixels;
  painter.resizing = true;
  for (const Particle& particle : particles_) {
    if (!particle.sprite) continue;
    const float life = particle.age / particle.seconds;
    const float size = particle.size * Lerp(1.f, emission.endScale, life);
    // Full until the last 0.35 of the life, then falling evenly: at 0.825 of it, 0.175 / 0.35
    // gives half.
    const float opacity = std::min((1 - life) / kFadeShare, 1.f) * particle.color.a * color.a;
    painter.toPixels = toPixels * Affine::From(particle.position, {1, 1}, particle.angle);
    painter.DrawSprite(*particle.sprite,
                       Rect::Around({}, particle.sprite->size * (size / particle.sprite->size.x)),
                       particle.color.WithAlpha(opacity));
  }
}

}  // namespace dozen
