// The WAV file format.
#pragma once

#include <string>

#include "tools/sounds/score.h"

namespace dozen::sounds {

/// The bytes of a mono 16-bit PCM file.
std::string EncodeWav(const Samples& samples);

}  // namespace dozen::sounds
