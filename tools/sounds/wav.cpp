/*
 * Builds the file in memory as a 44-byte header, with sizes worked out beforehand from the sample
 * count, followed by the samples.
 */
#include "tools/sounds/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dozen::sounds {

std::string EncodeWav(const Samples& samples) {
  constexpr uint32_t kSampleBytes = 2;
  constexpr uint32_t kFormatBytes = 16;
  // The header's 44 bytes less the 8 of "RIFF" and the size field itself.
  constexpr uint32_t kHeaderBytesAfterSize = 36;
  constexpr uint32_t kPcm = 1;
  constexpr uint32_t kChannels = 1;
  const uint32_t dataBytes = samples.size() * kSampleBytes;

  std::string bytes;
  const auto put = [&bytes](uint32_t value, int count) {
    // Low byte first on any machine: 44100, or 0xAC44, becomes 44 AC 00 00.
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  };
  bytes += "RIFF";
  put(kHeaderBytesAfterSize + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kPcm, 2);
  put(kChannels, 2);
  put(kSampleRate, 4);
  put(kSampleRate * kSampleBytes, 4);
  put(kSampleBytes, 2);
  put(kSampleBytes * 8, 2);
  bytes += "data";
  put(dataBytes, 4);
  // Clamping stops a sample beyond full scale at 32767 or -32767, where it would otherwise wrap
  // round. A negative value keeps its two's complement low bytes: -1 is written as FF FF.
  for (float sample : samples) put(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX), kSampleBytes);
  return bytes;
}

}  // namespace dozen::sounds
