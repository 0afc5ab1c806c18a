/*
 * Drops what is logged and turns a failed check into a message and an abort.
 */
#include "tests/fuzz/fuzz.h"

#include <cstdio>
#include <cstdlib>

#include "platform/log.h"

namespace dozen::fuzz {

void Begin() {
  // A static initializer runs once, so later calls skip the redirect.
  static const bool quiet = [] {
    Log::Redirect([](Log::Level, std::string_view) {});
    return true;
  }();
  (void)quiet;
}

void Expect(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

}  // namespace dozen::fuzz
