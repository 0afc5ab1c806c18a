// Handles that go null when their object is destroyed.
#pragma once

#include <concepts>
#include <memory>

namespace dozen {

/// Anything that a `Ref` can point to, and that can own subscriptions and tweens.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

[[noreturn]] void ThrowNullRef();

/// Reads like a pointer. Following a null one throws, which the engine logs as an error.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U& object) : object_(&object), life_(static_cast<const Tracked&>(object).life_) {}
  template <std::derived_from<T> U>
  Ref(U* object) {
    if (object) *this = Ref(*object);
  }

  T* Get() const { return life_.expired() ? nullptr : object_; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (life_.expired()) ThrowNullRef();
    return *object_;
  }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace dozen
