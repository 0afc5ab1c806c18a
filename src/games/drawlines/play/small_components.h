// Components that do one small thing, or only mark their node.
#pragma once

#include <string>

#include "engine/node.h"

namespace dozen::DrawLines {

/// Destroys its node `time` seconds after it starts.
class Destroy : public Component {
 public:
  explicit Destroy(float time) : time(time) {}
  float time;

 protected:
  void OnStart() override { node().DestroyAfter(time); }
};

/// Moves on to the title screen after `sleepTime` seconds.
class Logo : public Component {
 public:
  float sleepTime = 5;

 protected:
  void OnStart() override;
};

class StarsEffect : public Component {
 public:
  explicit StarsEffect(std::string effect) : effect(std::move(effect)) {}

  /// The path of a template.
  std::string effect;

  /// Puts a copy of the effect on its own node, in front of it.
  void CreateStarsEffect();
};

/// Marks the parent of the mission cards.
class MissionCreator : public Component {};

/// Marks the parent of the pause items.
class LinePauseDialog : public Component {};

}  // namespace dozen::DrawLines
