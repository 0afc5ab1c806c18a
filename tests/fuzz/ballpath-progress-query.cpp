// The progress store's answer to the query for a player's record: either refused, or whatever record it holds
// is sent back as ASCII, with the values that the game does not own as they came, under an address that it
// cannot change.
#include <algorithm>

#include "games/ballpath/rules/progress_record.h"
#include "platform/http.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;
using namespace dozen::Wendary;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  const std::string_view text = fuzz::Text(data, size);
  const std::string reason = DescribeErrorAnswer(text);
  fuzz::Expect(std::ranges::all_of(reason, [](char c) { return c >= ' ' && c <= '~'; }),
               "a server's reason is logged in printable ASCII");
  const std::optional<QueryData> answer = ParseQueryData(text);
  if (!answer || answer->results.empty()) return 0;

  const Progress& record = answer->results.front();
  const std::string body = WriteProgress(record);
  fuzz::Expect(std::ranges::all_of(body, [](char c) { return static_cast<unsigned char>(c) < 0x80; }),
               "a record is sent as ASCII");
  const std::optional<QueryData> again = ParseQueryData(R"({"results":[)" + body + "]}");
  fuzz::Expect(again && again->results.size() == 1, "a record that was sent can be read");
  const Progress& back = again->results[0];
  fuzz::Expect(back.objectId == record.objectId && back.userId == record.userId && back.ruby == record.ruby,
               "a record reads back as it was sent");
  fuzz::Expect(back.unlockedWorld == record.unlockedWorld &&
                   back.unlockedSubworld == record.unlockedSubworld &&
                   back.unlockedLevel == record.unlockedLevel,
               "what the game does not own goes back as it came");
  if (record.objectId) {
    const std::string suffix = platform::UrlEncode(*record.objectId);
    fuzz::Expect(suffix.find_first_of("/?#") == std::string::npos, "an objectId stays one part of the path");
  }
  return 0;
}
