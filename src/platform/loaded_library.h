// Libraries opened when they are first needed rather than linked, so that they cost no launch that does not
// use them. For the platform layer's own sources only.
//
// A library is a struct of function pointers, written with one list of its functions:
//
//   #define DOZEN_EXAMPLE_FUNCTIONS(F) F(open, ex_open) F(close, ex_close)
//   struct ExampleLibrary {
//     static constexpr const char* kFile = "libexample.so.1";
//     DOZEN_EXAMPLE_FUNCTIONS(DOZEN_LIBRARY_MEMBER)
//     void FindAll(FunctionFinder& find) { DOZEN_EXAMPLE_FUNCTIONS(DOZEN_LIBRARY_LOOKUP) }
//   };
//
// so that each pointer's type and the name looked up come from the same declaration.
#pragma once

#include <dlfcn.h>

#include <optional>

/// In a library's struct: the member `name`, which points at the library's function `symbol`. Being a
/// declaration, it can put no parentheses round them.
#define DOZEN_LIBRARY_MEMBER(name, symbol) \
  decltype(&symbol) name = nullptr;  // NOLINT(bugprone-macro-parentheses)
/// In a library's `FindAll`: looks up `symbol` for the member `name`.
#define DOZEN_LIBRARY_LOOKUP(name, symbol) find((name), #symbol);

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

/// The functions of `Library`, looked up in its `kFile` the first time that they are asked for, on any
/// thread. Null when the library is not installed or lacks one of them.
template <class Library>
const Library* Loaded() {
  static const std::optional<Library> library = [] {
    FunctionFinder find(dlopen(Library::kFile, RTLD_LAZY));
    Library functions;
    functions.FindAll(find);
    return find.FoundAll() ? std::optional(functions) : std::nullopt;
  }();
  return library ? &*library : nullptr;
}

}  // namespace dozen::platform
