// The analytics text that Plumber and One Line fetch: anything gives at most the six known values.
#include "kit/analytics_text.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  const std::map<std::string, std::string> values = kit::GTil::KnownValues(fuzz::Text(data, size));
  fuzz::Expect(values.size() <= 6, "only the known keys are kept");
  for (const auto& [key, value] : values) {
    fuzz::Expect(key.size() == 2 && value.size() <= size, "a kept value comes from the text");
  }
  return 0;
}
