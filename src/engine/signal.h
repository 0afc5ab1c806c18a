// Events that any number of listeners can subscribe to.
#pragma once

#include <functional>
#include <vector>

#include "engine/ref.h"

namespace dozen {

/// A subscription has one owner and ends with it.
template <class... Args>
class Signal {
 public:
  void Connect(const Tracked& owner, std::function<void(Args...)> listener) {
    slots_.push_back({owner, std::move(listener)});
  }

  /// `button.onClick.Connect(controller, &Controller::OnUndoClick)`
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Connect(Owner& owner, Method method) {
    Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  void Disconnect(const Tracked& owner) {
    std::erase_if(slots_, [&](const Slot& slot) { return slot.owner.Get() == &owner; });
  }

  /// Calls those who were listening when it began, in the order in which they subscribed.
  void Emit(Args... args) {
    std::erase_if(slots_, [](const Slot& slot) { return !slot.owner; });
    const std::vector<Slot> listening = slots_;
    for (const Slot& slot : listening) {
      if (slot.owner) slot.listener(args...);
    }
  }

 private:
  struct Slot {
    Ref<const Tracked> owner;
    std::function<void(Args...)> listener;
  };
  std::vector<Slot> slots_;
};

}  // namespace dozen
