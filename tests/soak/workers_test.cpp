// How the soak judges a worker by the way that its process ended.
#include "tools/soak/workers.h"

#include <gmock/gmock.h>

#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace dozen::soak {
namespace {

using testing::HasSubstr;

// A fatal error of the leak checker itself, with no finding about the program; only this kind of
// ending earns a second try.
constexpr const char* kTracerCrash =
    "Tracer caught signal 11: addr=0x0 pc=0x0 sp=0x0\n==1==LeakSanitizer has encountered a fatal error.\n";

/// What the process prints on its way out, after its work.
const char* lastWords = nullptr;

void SayLastWords() {
  std::fputs(lastWords, stderr);
  // Needed before _exit, which does not flush the streams. It ends the process at once with status
  // 1, whatever the work returned.
  std::fflush(stderr);
  _exit(1);
}

struct Case {
  const char* lastWords;  ///< Printed on the way out of the first try.
  bool again;             ///< And of the second.
  // Whether the worker counts as failed after its last try.
  bool fails;
  int tries;
};

TEST(Workers, OnlyTheLeakCheckersOwnFailureAfterTheWorkIsTriedAgain) {
  const Case cases[] = {
      {nullptr, false, false, 1},
      {kTracerCrash, false, false, 2},
      {kTracerCrash, true, true, 2},
      {"ERROR: LeakSanitizer: detected memory leaks\n", false, true, 1},
      {"ERROR: AddressSanitizer: heap-use-after-free\n==1==LeakSanitizer has encountered a fatal error.\n",
       false, true, 1},
      {"a.cpp:1:2: runtime error: signed integer overflow\n==1==LeakSanitizer has encountered a fatal "
       "error.\n",
       false, true, 1},
  };
  // Two more workers follow the six of the table: number 6 throws and number 7 is killed.
  constexpr int kThrows = std::size(cases), kCrashes = kThrows + 1, kCount = kCrashes + 1;
  // Workers are processes of their own, so counts in ordinary memory would be lost with them.
  // Shared memory also lets a second try see the first.
  auto* tries = static_cast<int*>(SharedMemory(kCount * sizeof(int)));

  testing::internal::CaptureStdout();
  const int failures = CountFailures("worker", kCount, 3, [&](int index) {
    const bool again = tries[index]++ > 0;
    if (index == kThrows) {
      // The checker's crash follows an error of the work itself, so it must not earn a second try.
      lastWords = kTracerCrash;
      std::atexit(SayLastWords);
      throw std::runtime_error("the wallet is below zero");
    }
    if (index == kCrashes) std::raise(SIGKILL);
    const Case& work = cases[index];
    lastWords = work.lastWords;
    // Registered inside the worker, so only its own exit prints the words and fails.
    if (lastWords && (!again || work.again)) std::atexit(SayLastWords);
  });
  const std::string printed = testing::internal::GetCapturedStdout();

  // Starts with the worker that throws and the one that is killed; four of the table's cases fail
  // as well, which makes six.
  int expectedFailures = 2;
  for (int i = 0; i < kThrows; ++i) {
    expectedFailures += cases[i].fails ? 1 : 0;
    EXPECT_EQ(tries[i], cases[i].tries) << i;
  }
  // Neither a thrown error nor a signal is tried again.
  EXPECT_EQ(tries[kThrows], 1);
  EXPECT_EQ(tries[kCrashes], 1);
  EXPECT_EQ(failures, expectedFailures);
  EXPECT_THAT(printed, HasSubstr("worker 6: the wallet is below zero"));
  EXPECT_THAT(printed, HasSubstr("worker 7: ended by signal 9"));
  EXPECT_THAT(printed, HasSubstr("worker: LeakSanitizer failed of itself at exit in 1 of them"));
}

}  // namespace
}  // namespace dozen::soak
