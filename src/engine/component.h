// Behaviour attached to a node.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ref.h"
#include "engine/routine.h"

namespace dozen {

class Node;

/// A component sleeps until the scene or template that adds it is complete and its node is active, so a
/// builder can fill in its fields first. Then come `OnCreate` and `OnEnable`; later in the same frame
/// `OnStart`; from the next frame on `OnUpdate`. One that is added outside a builder wakes just before its
/// `OnStart`. An exception that leaves a handler is logged, and the frame goes on.
class Component : public Tracked {
 public:
  Node& node() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  /// Runs `routine` up to its first wait. It ends early when this component's node is deactivated or
  /// destroyed.
  RunningRoutine StartRoutine(Routine routine);
  /// A routine that calls `task` after `seconds` of game time.
  RunningRoutine After(float seconds, std::function<void()> task);
  void StopAllRoutines();

 protected:
  /// Called inside `Node::Add`, before any field is set.
  virtual void OnAttach() {}
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  /// Every `Time::kFixedStep` of game time.
  virtual void OnFixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  /// A message sent by name, as the host does; see `Node::SendMessage`.
  virtual void OnMessage(std::string_view /*name*/, std::string_view /*argument*/) {}

 private:
  friend class Node;
  friend class Stage;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool asleep_ = true;  ///< Its builder may still be filling it in.
  bool created_ = false;
  bool running_ = false;  ///< Between `OnEnable` and `OnDisable`.
  bool started_ = false;
  bool hasRoutines_ = false;
};

}  // namespace dozen
