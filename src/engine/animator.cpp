/*
 * Plays one named state at a time, turning elapsed time into a progress that the state's pose
 * function applies. Triggers and flags are stored in one parameter list and end in Play, which
 * restarts the clock; OnUpdate then advances it until the state loops, hands over to its successor
 * or holds its last pose. States must be added before anything plays them, since names are looked
 * up at the moment of the call.
 */
#include "engine/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/node.h"
#include "platform/log.h"

namespace dozen {

Animator& Animator::AddState(State state) {
  states_.push_back(std::move(state));
  return *this;
}

Animator& Animator::OnTrigger(std::string trigger, std::string state) {
  // A trigger is a parameter whose stored value SetTrigger leaves alone, so firing it again
  // restarts its state each time.
  return OnBool(std::move(trigger), std::move(state), "");
}

Animator& Animator::OnBool(std::string flag, std::string whenSet, std::string whenCleared) {
  parameters_.push_back({std::move(flag), std::move(whenSet), std::move(whenCleared)});
  return *this;
}

void Animator::Play(std::string_view state) {
  const auto found = std::ranges::find(states_, state, &State::name);
  // An unknown name leaves the current state running.
  if (found == states_.end()) return Log::Error("{} has no animation {}", node().Path(), state);
  current_ = found - states_.begin();
  elapsed_ = 0;
  holding_ = false;
  // Posed here so that the new state shows without waiting for the next update. One with no length
  // has no start to show and goes straight to its final pose.
  if (found->pose) found->pose(found->seconds > 0 ? 0 : 1);
}

Animator::Parameter* Animator::FindParameter(std::string_view name) {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  if (found != parameters_.end()) return &*found;
  Log::Error("the animator of {} knows no {}", node().Path(), name);
  return nullptr;
}

void Animator::SetTrigger(std::string_view trigger) {
  if (const Parameter* parameter = FindParameter(trigger)) Play(parameter->whenSet);
}

void Animator::SetBool(std::string_view flag, bool value) {
  Parameter* parameter = FindParameter(flag);
  // Only a change of value plays anything, so setting the same flag on every frame does not
  // restart the animation.
  if (parameter && std::exchange(parameter->value, value) != value) {
    Play(value ? parameter->whenSet : parameter->whenCleared);
  }
}

bool Animator::GetBool(std::string_view flag) const {
  const auto found = std::ranges::find(parameters_, flag, &Parameter::name);
  return found != parameters_.end() && found->value;
}

bool Animator::IsIn(std::string_view state) const {
  return !states_.empty() && states_[current_].name == state;
}

void Animator::OnUpdate() {
  if (holding_ || states_.empty()) return;
  const State& state = states_[current_];
  elapsed_ += inRealTime ? Time::RealDelta() : Time::Delta();
  // The remainder keeps a loop in step: 1.25 seconds into a one-second loop becomes 0.25. It stays
  // below the length, so a loop of positive length is never held.
  if (state.loops && state.seconds > 0) elapsed_ = std::fmod(elapsed_, state.seconds);
  holding_ = elapsed_ >= state.seconds;
  // The held case passes 1 exactly, which hides any overshoot and avoids dividing by zero for a
  // state with no length.
  if (state.pose) state.pose(holding_ ? 1 : elapsed_ / state.seconds);
  if (holding_ && !state.next.empty()) Play(state.next);
}

// Clears the flags as well, so that setting one after re-enabling counts as a change again.
// Nothing is posed here; the first state's pose is applied by the next update.
void Animator::OnDisable() {
  current_ = 0;
  elapsed_ = 0;
  holding_ = false;
  for (Parameter& parameter : parameters_) parameter.value = false;
}

}  // namespace dozen
