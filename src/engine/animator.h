// A small state machine of named animations, driven by triggers and flags.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace dozen {

/// The first state added is the resting one; the animator returns to it when it is disabled.
class Animator : public Component {
 public:
  struct State {
    std::string name;
    float seconds = 0;
    /// Poses the nodes for a progress from 0 to 1.
    std::function<void(float progress)> pose;
    /// The state that follows. With none, the last pose is held.
    std::string next;
    bool loops = false;
  };

  bool inRealTime = false;

  Animator& AddState(State state);
  Animator& OnTrigger(std::string trigger, std::string state);
  /// Enters `whenSet` or `whenCleared` as the flag changes.
  Animator& OnBool(std::string flag, std::string whenSet, std::string whenCleared);

  // Each takes effect at once. An unknown name is logged.
  void Play(std::string_view state);
  void SetTrigger(std::string_view trigger);
  void SetBool(std::string_view flag, bool value);

  bool GetBool(std::string_view flag) const;
  bool IsIn(std::string_view state) const;

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  struct Parameter {
    std::string name, whenSet, whenCleared;
    bool value = false;
  };
  Parameter* FindParameter(std::string_view name);

  std::vector<State> states_;
  std::vector<Parameter> parameters_;
  std::size_t current_ = 0;
  float elapsed_ = 0;
  bool holding_ = false;
};

}  // namespace dozen
