// The instruments that recipes name, and the sound of one note on them.
#pragma once

#include <string_view>

#include "tools/sounds/score.h"

namespace dozen::sounds {

/// Throws a `RecipeError` that lists the known names when there is no such instrument.
const Instrument& FindInstrument(std::string_view name);

/// Adds `note` to `mix`, which grows to hold it. Every note rises from silence and returns to it.
void Play(const Note& note, Samples& mix);

}  // namespace dozen::sounds
