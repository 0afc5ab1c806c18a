// One Line's player file: refused, or a record that is written back as it reads and answers for every world.
#include "games/oneline/rules/level_data.h"
#include "games/oneline/rules/player_record.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;
using namespace dozen::OneLine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  std::optional<PlayerDataObj> record = Decode(fuzz::Text(data, size));
  if (!record) return 0;
  record->DropDamagedEntries();
  // `DropDamagedEntries` tells whether it dropped something, so a second call in a row must return
  // false.
  fuzz::Expect(!record->DropDamagedEntries(), "what is left after dropping the damaged entries is sound");
  // Runs on the record after the drop, and compares encoded texts, so that damaged entries play no
  // part.
  const std::optional<PlayerDataObj> again = Decode(Encode(*record));
  fuzz::Expect(again && Encode(*again) == Encode(*record), "a record reads back as it was written");
  for (int world = 1; world <= LevelData::kStoredWorlds; ++world) {
    const int largest = record->GetLargestLevel(world);
    fuzz::Expect(largest >= 1, "the largest level is at least 1");
    (void)record->IsWorldOpen(world);
    (void)record->LevelCrossedForOneWorld(world);
    const int open = record->LastOpenLevel(world);
    (void)record->IsLevelCrossed(world, open);
    // Changes the record while the loop goes on, so later worlds are asked about a record in which
    // earlier ones have moved ahead.
    record->SetLevelCrossed(world, open);
  }
  return 0;
}
