// Many small pictures that fly, spin and fade.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

namespace dozen {

/// Lengths are in the node's units. Each particle draws its own value from every range and list.
struct Emission {
  struct Range {
    float lowest = 0, highest = 0;
  };

  std::vector<std::string> sprites{"Shapes/sparkle"};
  std::vector<Color> colors{kWhite};
  int burst = 0;        ///< Sent out as the component starts.
  float perSecond = 0;  ///< Sent out steadily, while `Particles::emitting`.
  Vec2 area{};          ///< The box around the node in which they appear.
  Range seconds{0.5f, 0.9f};
  Range size{20, 40};
  Range speed{200, 500};
  Range degrees{0, 360};
  Range spin{-240, 240};  ///< Degrees a second.
  Vec2 gravity{};
  float drag = 0;  ///< How quickly they slow down, per second.
  float endScale = 0.4f;
};

class Particles : public Graphic {
 public:
  explicit Particles(Emission emission);

  Emission emission;
  bool emitting = true;
  bool inRealTime = false;
  /// Destroys the node once nothing is left to show.
  bool destroysNode = false;

  void Emit(int count);
  int Count() const { return static_cast<int>(particles_.size()); }

  void Paint(Painter& painter, const Rect& rect) override;
  bool StaysInRect() const override { return false; }

 protected:
  void OnStart() override { Emit(emission.burst); }
  void OnUpdate() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float size, angle, spin, age, seconds;
    Color color;
    Sprite sprite;
  };
  std::vector<Sprite> sprites_;
  std::vector<Particle> particles_;
  float owed_ = 0;
};

}  // namespace dozen
