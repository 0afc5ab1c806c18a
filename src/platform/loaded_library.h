// A library opened when it is first needed rather than linked, so that it costs no launch that does not use
// it. For the platform layer's own sources only.
#pragma once

#include <dlfcn.h>

namespace dozen::platform {

/// Looks up functions in a library opened with `dlopen`, and keeps track of whether all were there.
class FunctionFinder {
 public:
  explicit FunctionFinder(void* library) : library_(library) {}

  template <class Function>
  void operator()(Function& function, const char* name) {
    function = library_ ? reinterpret_cast<Function>(dlsym(library_, name)) : nullptr;
    complete_ = complete_ && function;
  }

  /// False when the library is missing, or lacks one of the functions.
  bool FoundAll() const { return library_ && complete_; }

 private:
  void* library_;
  bool complete_ = true;
};

}  // namespace dozen::platform
