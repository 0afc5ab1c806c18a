// Owns the nodes and takes their components through their life cycle.
#pragma once

#include <vector>

#include "engine/node.h"

namespace dozen {

class Stage {
 public:
  static Stage& Get();

  std::vector<Node*> roots;

  Node& NewNode(std::string name, Node* parent);
  void Enrol(Component& component) { asleep_.push_back(component); }
  void Condemn(Node& node);

  /// Runs a builder, then wakes what it added, unless an outer builder will.
  void Build(const std::function<void()>& builder);
  /// Tells a component whatever it has not heard yet about being created, enabled or disabled.
  void Refresh(Component& component);

  void Update();
  void FixedUpdate();
  void StartNewComponents();
  void RemoveDestroyed();
  void DestroyRoots(bool persistentToo);

  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

 private:
  void WakeFrom(std::size_t first);
  void Remove(Node& node);
  void ForEachRunning(const std::function<void(Component&)>& call);

  std::vector<Ref<Component>> asleep_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> started_;
  std::vector<Ref<Node>> condemned_;
  int builders_ = 0;
};

}  // namespace dozen
