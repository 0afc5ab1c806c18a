/*
 * Runs a delayed task through its owner's `After`, and notes that owner in a static slot that each
 * call overwrites.
 */
#include "kit/timer.h"

#include "engine/statics.h"

namespace dozen::kit::Timer {
namespace {

struct LastOwner {
  Ref<Component> component;
};

}  // namespace

Ref<Component>& behaviour() { return Static<LastOwner>().component; }

RunningRoutine Schedule(Component& owner, float delay, Task task) {
  behaviour() = owner;
  return owner.After(delay, std::move(task));
}

}  // namespace dozen::kit::Timer
