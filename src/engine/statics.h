// What exists once for each run of the app. It belongs to the engine, so a new engine starts afresh.
#pragma once

#include <memory>

#include "engine/ref.h"

namespace dozen {

namespace detail {
int NewStaticSlot();
void* StaticInSlot(int slot, std::shared_ptr<void> (*make)());
}  // namespace detail

/// The run's one `T`, default-constructed when it is first asked for.
template <class T>
T& Static() {
  static const int slot = detail::NewStaticSlot();
  return *static_cast<T*>(
      detail::StaticInSlot(slot, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}

/// Gives a component the static `instance()`: the one that last called `BecomeInstance`, usually as it was
/// created, or null once that is destroyed.
template <class T>
class Singleton {
 public:
  static const Ref<T>& instance() { return Static<Slot>().current; }

 protected:
  void BecomeInstance() { Static<Slot>().current = static_cast<T&>(*this); }

 private:
  struct Slot {
    Ref<T> current;
  };
};

}  // namespace dozen
