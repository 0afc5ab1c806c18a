// The share that each subsystem has in a frame. `Engine::Step` calls them in order.
#pragma once

#include <exception>

#include "platform/events.h"

namespace dozen::detail {

void AdvanceTime(double seconds);

void QueueInput(const platform::Event& event);
void DispatchInput();
/// Lets go of every finger and key, with no click.
void CancelInput();

void ResumeRoutines();
void ResumeEndOfFrameRoutines();
void AdvanceTweens();

/// Carries out the loads that were asked for; false when there were none.
bool SwitchScenes();

void ClearStatics();

void LogFailure(const std::exception& failure);

/// Runs game code, so that its failure is logged and goes no further.
template <class Call>
void Guarded(const Call& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    LogFailure(failure);
  }
}

}  // namespace dozen::detail
