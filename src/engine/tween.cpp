// The engine's list of running tweens, and the handle on one. What they move is in tween_motions.cpp.
#include "engine/tween.h"

#include <algorithm>
#include <map>

#include "engine/clock.h"
#include "engine/internal/frame_steps.h"
#include "engine/internal/timeline.h"
#include "engine/statics.h"

namespace dozen {
namespace {

// The seconds that a finishing timeline is advanced by in one go, so tweens have to be shorter
// than this.
constexpr float kLongerThanAnyTween = 600;

// Ids count up from 1, so the 0 of a default Tween names nothing, and the map runs in the order in
// which tweens were started. Its entries stay in place while callbacks add others, which the
// references held during an advance depend on.
struct Timelines {
  std::map<std::uint64_t, Timeline> byId;
  std::uint64_t lastId = 0;
  /// Those whose own code is on the stack, and that must therefore not be advanced again.
  std::vector<const Timeline*> advancing;
};

// An ended timeline can still be in the map until AdvanceTweens sweeps it out, so finding the id
// is not enough.
Timeline* FindAlive(std::uint64_t id) {
  auto& all = Static<Timelines>().byId;
  const auto found = all.find(id);
  return found != all.end() && found->second.IsAlive() ? &found->second : nullptr;
}

// Hands back the same handle whether or not the tween is alive, so that a chain of setters on an
// ended one simply has no effect.
template <class Change>
Tween Changed(std::uint64_t id, const Change& change) {
  if (Timeline* timeline = FindAlive(id)) change(*timeline);
  return Tween(id);
}

/// Takes a tween that has just been made out of the engine's hands.
std::optional<Timeline> Take(std::uint64_t id) {
  Timeline* timeline = FindAlive(id);
  if (!timeline) return {};
  Timeline taken = std::move(*timeline);
  // The emptied entry is left for the sweep in AdvanceTweens, since erasing it here could pull it
  // from under a running loop.
  timeline->over = true;
  return taken;
}

// Runs one timeline and contains its failures: an exception ends this tween, and the others go on.
void Advance(Timeline& timeline, float seconds) {
  std::vector<const Timeline*>& advancing = Static<Timelines>().advancing;
  // A callback that finishes its own tween arrives here a second time. The inner call returns, and
  // the outer one sees `finishing` once the callback is done.
  if (std::ranges::find(advancing, &timeline) != advancing.end()) return;
  advancing.push_back(&timeline);
  try {
    if (!timeline.finishing) timeline.Advance(seconds);
    // Reached with `finishing` set either by Finish beforehand or by a callback in the line above.
    // A tween that was killed meanwhile is skipped.
    if (timeline.finishing && timeline.IsAlive()) timeline.Advance(kLongerThanAnyTween);
    timeline.over |= timeline.finishing;
  } catch (const std::exception& failure) {
    timeline.over = true;
    detail::LogFailure(failure);
  }
  advancing.pop_back();
}

// Gathers handles, not references, because finishing one tween may run a callback that ends
// another; each handle looks its tween up again when it is used.
std::vector<Tween> OwnedBy(const Tracked& owner) {
  std::vector<Tween> owned;
  for (const auto& [id, timeline] : Static<Timelines>().byId) {
    if (!timeline.over && timeline.owner.Get() == &owner) owned.emplace_back(id);
  }
  return owned;
}

}  // namespace

Tween StartTimeline(Timeline timeline) {
  Timelines& all = Static<Timelines>();
  all.byId.emplace(++all.lastId, std::move(timeline));
  return Tween(all.lastId);
}

void detail::AdvanceTweens() {
  Timelines& all = Static<Timelines>();
  const std::uint64_t newest = all.lastId;  // Those that a callback starts begin with the next frame.
  for (auto& [id, timeline] : all.byId) {
    // If the newest id is 7 and a callback starts 8, the loop stops on reaching 8.
    if (id > newest) break;
    if (timeline.IsAlive() && !timeline.paused)
      Advance(timeline, timeline.inRealTime ? Time::RealDelta() : Time::Delta());
  }
  // Waits until the loop is over, so that no timeline is destroyed while its own callback runs.
  std::erase_if(all.byId, [](const auto& entry) { return !entry.second.IsAlive(); });
}

Tween Tween::SetEase(Ease ease) const {
  return Changed(id_, [&](Timeline& timeline) { timeline.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Changed(id_, [&](Timeline& timeline) { timeline.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopKind kind) const {
  return Changed(id_, [&](Timeline& timeline) {
    // Zero passes are taken as one, while kForever is kept as it is.
    timeline.passes = count == 0 ? 1 : count;
    timeline.loopKind = kind;
  });
}

Tween Tween::BySpeed() const {
  return Changed(id_, [](Timeline& timeline) { timeline.bySpeed = true; });
}

Tween Tween::InRealTime() const {
  return Changed(id_, [](Timeline& timeline) { timeline.inRealTime = true; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return Changed(id_, [&](Timeline& timeline) { timeline.onComplete = std::move(callback); });
}

Tween Tween::Then(Tween next) const {
  // Opens an empty step, which With then fills as the last one. Then(a).With(b).Then(c) gives two
  // steps: a beside b, and then c.
  Changed(id_, [](Timeline& sequence) { sequence.steps.emplace_back(); });
  return With(next);
}

Tween Tween::With(Tween other) const {
  return Changed(id_, [&](Timeline& sequence) {
    if (sequence.steps.empty()) sequence.steps.emplace_back();
    // A tween that has already ended yields nothing to take, and no part is added.
    if (std::optional<Timeline> part = Take(other.id_)) sequence.steps.back().push_back(std::move(*part));
  });
}

Tween Tween::ThenWait(float seconds) const {
  return Changed(id_, [&](Timeline& sequence) {
    // The wait is a part with a delay and nothing to move. It shares the sequence's owner, and so
    // its lifetime.
    sequence.steps.push_back({Timeline{.owner = sequence.owner, .delay = seconds}});
  });
}

Tween Tween::ThenCall(std::function<void()> callback) const {
  return Changed(id_, [&](Timeline& sequence) {
    sequence.steps.push_back({Timeline{.owner = sequence.owner, .onComplete = std::move(callback)}});
  });
}

bool Tween::IsActive() const { return FindAlive(id_) != nullptr; }

void Tween::SetPaused(bool paused) const {
  Changed(id_, [&](Timeline& timeline) { timeline.paused = paused; });
}

void Tween::Kill() const {
  // Only marks the tween, so a callback may kill the tween that is calling it.
  Changed(id_, [](Timeline& timeline) { timeline.over = true; });
}

void Tween::Finish() const {
  Changed(id_, [](Timeline& timeline) {
    timeline.finishing = true;
    // An endless tween has no end to jump to. Marking it over first makes Advance pass it by, so
    // its callback does not run.
    timeline.over = timeline.passes == kForever;
    // Runs at once, not with the next frame, and for a paused tween too, as the pause is checked
    // in AdvanceTweens alone.
    Advance(timeline, 0);
  });
}

void tween::KillAll(const Tracked& owner) {
  for (const Tween owned : OwnedBy(owner)) owned.Kill();
}

void tween::FinishAll(const Tracked& owner) {
  for (const Tween owned : OwnedBy(owner)) owned.Finish();
}

void tween::SetAllPaused(const Tracked& owner, bool paused) {
  for (const Tween owned : OwnedBy(owner)) owned.SetPaused(paused);
}

bool tween::IsTweening(const Tracked& owner) { return !OwnedBy(owner).empty(); }

}  // namespace dozen
