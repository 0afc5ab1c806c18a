// Delayed tasks.
#pragma once

#include <functional>

#include "engine/component.h"

namespace dozen::kit::Timer {

using Task = std::function<void()>;

/// The component on which the last task was scheduled.
Ref<Component>& behaviour();

/// Calls `task` after `delay` seconds of game time, unless the owner's node is deactivated or destroyed
/// first.
RunningRoutine Schedule(Component& owner, float delay, Task task);

}  // namespace dozen::kit::Timer
