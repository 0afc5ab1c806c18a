/*
 * Takes components from asleep to created, running and started, and at the end through their
 * goodbyes. `Build` and `StartNewComponents` wake what waits in `asleep_`; `Refresh` queues in
 * `unstarted_` what begins to run, and `started_` holds what gets updates. Destruction has two
 * stages: `Condemn` marks a subtree at once, and `RemoveDestroyed` later frees it. Callbacks run
 * through `Guarded`, so a failure in one component does not stop the others.
 */
#include "engine/internal/stage.h"

#include "engine/internal/frame_steps.h"
#include "engine/statics.h"

namespace dozen {

using detail::Guarded;

Stage& Stage::Get() { return Static<Stage>(); }

Node& Stage::NewNode(std::string name, Node* parent) {
  auto* node = new Node(std::move(name));
  node->parent_ = parent;
  node->Siblings().push_back(node);
  if (parent) {
    node->active_ = parent->active_;
    node->destroyed_ = parent->destroyed_;
  }
  return *node;
}

// A node may be condemned twice, or along with its parent: `RemoveDestroyed` then finds the flags
// cleared and the later reference empty.
void Stage::Condemn(Node& node) {
  condemned_.push_back(node);
  std::vector<Node*> pending{&node};
  while (!pending.empty()) {
    Node* next = pending.back();
    pending.pop_back();
    next->destroyed_ = true;
    pending.insert(pending.end(), next->children_.begin(), next->children_.end());
  }
}

void Stage::Build(const std::function<void()>& builder) {
  // Only the outermost build wakes anything, and only what came after it began: with 2 asleep
  // before and 3 added, it wakes from index 2. What a failed builder had already added is woken
  // too.
  const std::size_t first = asleep_.size();
  ++builders_;
  Guarded(builder);
  if (--builders_ == 0) WakeFrom(first);
}

void Stage::WakeFrom(std::size_t first) {
  const auto from = asleep_.begin() + static_cast<std::ptrdiff_t>(first);
  const std::vector<Ref<Component>> waking(from, asleep_.end());
  asleep_.erase(from, asleep_.end());
  for (const Ref<Component>& component : waking) {
    if (!component || component->node().destroyed_) continue;
    component->asleep_ = false;
    Refresh(*component);
  }
}

void Stage::Refresh(Component& component) {
  if (component.asleep_) return;
  // Each flag is set before the call it guards, so a nested `Refresh` repeats neither. `OnCreate`
  // depends on the node alone, so a disabled component on an active node is created as well.
  if (!component.created_ && component.node().active_) {
    component.created_ = true;
    Guarded([&] { component.OnCreate(); });
  }
  const bool shouldRun = component.IsActiveAndEnabled();
  if (shouldRun == component.running_) return;
  component.running_ = shouldRun;
  if (shouldRun && !component.started_) unstarted_.push_back(component);
  Guarded([&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void Stage::ForEachRunning(const std::function<void(Component&)>& call) {
  for (const Ref<Component>& ref : started_) {
    Component* component = ref.Get();
    // Looked at anew for each component, as an earlier one may have stopped or destroyed it in
    // this pass. `call` must not add to `started_` or erase from it.
    if (component && component->running_ && !component->node().destroyed_) Guarded([&] { call(*component); });
  }
}

void Stage::Update() {
  ForEachRunning([](Component& component) { component.OnUpdate(); });
}

void Stage::FixedUpdate() {
  ForEachRunning([](Component& component) { component.OnFixedUpdate(); });
}

void Stage::NotifyPause(bool paused) {
  ForEachRunning([=](Component& component) { component.OnApplicationPause(paused); });
}

void Stage::NotifyFocus(bool focused) {
  ForEachRunning([=](Component& component) { component.OnApplicationFocus(focused); });
}

void Stage::NotifyQuit() {
  ForEachRunning([](Component& component) { component.OnApplicationQuit(); });
}

void Stage::StartNewComponents() {
  while (!asleep_.empty() || !unstarted_.empty()) {
    WakeFrom(0);
    for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
      // A component turned off and on again before its start is queued twice, hence the test of
      // `started_`. One that is off now is dropped, and `Refresh` queues it again once it runs.
      if (!component || !component->running_ || component->started_ || component->node().destroyed_) continue;
      component->started_ = true;
      started_.push_back(component);
      Guarded([&] { component->OnStart(); });
    }
  }
}

void Stage::RemoveDestroyed() {
  if (condemned_.empty()) return;
  while (!condemned_.empty()) {
    const std::vector<Ref<Node>> leaving = std::exchange(condemned_, {});
    // All say their goodbyes before any is freed, so each still finds the others.
    std::vector<Ref<Component>> components;
    for (const Ref<Node>& node : leaving) {
      if (node) node->Visit([&](Component& component) { components.push_back(component); });
    }
    for (const Ref<Component>& component : components) {
      // `Refresh` ignores what is asleep, so no goodbye can turn the component on again.
      component->asleep_ = true;
      if (std::exchange(component->running_, false)) Guarded([&] { component->OnDisable(); });
      if (std::exchange(component->created_, false)) Guarded([&] { component->OnDestroy(); });
    }
    for (const Ref<Node>& node : leaving) {
      if (node) Remove(*node);
    }
  }
  // Until this point `ForEachRunning` passes over the empty references of freed components.
  std::erase_if(started_, [](const Ref<Component>& component) { return !component; });
}

void Stage::Remove(Node& node) {
  std::erase(node.Siblings(), &node);
  delete &node;
}

void Stage::DestroyRoots(bool persistentToo) {
  // A goodbye may leave a new root behind, such as a last burst of sparks.
  for (bool found = true; found;) {
    found = false;
    for (Node* root : roots) {
      if (root->persistent_ && !persistentToo) continue;
      Condemn(*root);
      found = true;
    }
    RemoveDestroyed();
  }
}

}  // namespace dozen
