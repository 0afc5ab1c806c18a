// Linkway's progress file: refused with an exception, or a list that merges with the missions and is written
// back as it reads.
#include <exception>

#include "games/drawlines/rules/level.h"
#include "games/drawlines/rules/progress.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;
using namespace dozen::DrawLines;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  MissionsData file;
  try {
    file = Deserialize(fuzz::Text(data, size));
  } catch (const std::exception&) {
    return 0;
  }
  fuzz::Expect(Deserialize(Serialize(file)) == file, "a list reads back as it was written");

  MissionsData scene;
  for (int id = kFirstMission; id <= kLastMission; ++id) scene.push_back(MissionData::Fresh(id, 50));
  const MergedData merged = GetFilterdMissionsData(scene, file);
  fuzz::Expect(merged.filterdMissionsData.size() == scene.size(), "every mission of the scene has a record");
  return 0;
}
