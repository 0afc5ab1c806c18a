// Checks the files that the build rendered, read back with the decoder that the game uses.

#include <SDL_audio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tools/sounds/recipes.h"

namespace dozen::sounds {
namespace {

namespace fs = std::filesystem;

// The magnitude of the lowest 16-bit sample, taken as 0 dB.
constexpr double kFullScale = 32768;

// Gives an empty list when the file cannot be loaded, which the caller reports as a failure. A
// wrong format is reported here, but the samples are still returned.
std::vector<int16_t> ReadWav(const fs::path& file) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) return {};
  EXPECT_EQ(format.freq, kSampleRate);
  EXPECT_EQ(format.channels, 1);
  EXPECT_EQ(format.format, AUDIO_S16LSB);
  const auto* first = reinterpret_cast<const int16_t*>(bytes);
  // `size` counts bytes, two to a sample. The samples are copied because SDL's buffer is freed
  // next.
  std::vector<int16_t> samples(first, first + size / sizeof(int16_t));
  SDL_FreeWAV(bytes);
  return samples;
}

/// A click is a step at the seam that is out of line with the steps before it.
void ExpectSeamless(const std::vector<int16_t>& loop) {
  // The loop must be longer than this, as the first step looked at reaches back to sample `size -
  // 401`. If the largest step near the end is 50, the seam may jump by 102; after pure silence it
  // may still jump by 2.
  constexpr size_t kNearby = 400;
  int largestStep = 0;
  for (size_t i = loop.size() - kNearby; i < loop.size(); ++i) {
    largestStep = std::max(largestStep, std::abs(loop[i] - loop[i - 1]));
  }
  EXPECT_LE(std::abs(loop.front() - loop.back()), 2 * largestStep + 2);
}

TEST(RenderedSounds, AreAudibleSoftAndFreeOfClicksAtTheirEnds) {
  const Book common = LoadBook(RECIPE_FOLDER "/common/sounds.json");
  ASSERT_FALSE(common.empty());
  for (const fs::path& game : fs::directory_iterator(RECIPE_FOLDER)) {
    // The common folder is visited like a game's, so its own sounds are checked as well.
    if (!fs::exists(game / "sounds.json")) continue;
    for (const auto& [name, score] : LoadBook(game / "sounds.json", common)) {
      const fs::path file = RENDERED_FOLDER / game.filename() / (name + ".wav");
      SCOPED_TRACE(file);
      const std::vector<int16_t> samples = ReadWav(file);
      ASSERT_FALSE(samples.empty());

      const auto [lowest, highest] = std::ranges::minmax(samples);
      // Negating as `int` keeps -32768 from overflowing. A peak of 16384 is half of full scale,
      // about -6.02 dB.
      const double peakDb = 20 * std::log10(std::max<int>(-lowest, highest) / kFullScale);
      EXPECT_NEAR(peakDb, score.peakDb, 0.1);
      EXPECT_LT(peakDb, -3);

      // Only music loops, so it is judged at its seam. Any other sound has to start and end at
      // zero, or it would click against the silence around it.
      if (score.loopSeconds > 0) {
        EXPECT_GE(samples.size(), 30u * kSampleRate);
        ExpectSeamless(samples);
      } else {
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
      }
    }
  }
}

}  // namespace
}  // namespace dozen::sounds
