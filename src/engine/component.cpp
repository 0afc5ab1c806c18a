/*
 * Stores the enabled flag before the stage refreshes the component, which reads it.
 */
#include "engine/component.h"

#include "engine/internal/stage.h"

namespace dozen {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Stage::Get().Refresh(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && node_->IsActive(); }

}  // namespace dozen
