// The progress store's answer to the query for a player's record: never refused, and whatever record it holds
// is sent back as ASCII under an address that it cannot change.
#include <algorithm>

#include "games/ballpath/rules/progress_record.h"
#include "platform/http.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;
using namespace dozen::Wendary;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  const QueryData answer = ParseQueryData(fuzz::Text(data, size));
  if (answer.results.empty()) return 0;

  const Progress& record = answer.results.front();
  const std::string body = WriteProgress(record);
  fuzz::Expect(std::ranges::all_of(body, [](char c) { return static_cast<unsigned char>(c) < 0x80; }),
               "a record is sent as ASCII");
  const QueryData again = ParseQueryData(R"({"results":[)" + body + "]}");
  fuzz::Expect(again.results.size() == 1 && again.results[0].objectId == record.objectId &&
                   again.results[0].userId == record.userId && again.results[0].ruby == record.ruby,
               "a record reads back as it was sent");
  if (record.objectId) {
    const std::string suffix = platform::UrlEncode(*record.objectId);
    fuzz::Expect(suffix.find_first_of("/?#") == std::string::npos, "an objectId stays one part of the path");
  }
  return 0;
}
