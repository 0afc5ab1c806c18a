// The game's typefaces as one font: each character comes from the first face that has it.
#pragma once

#include <memory>

#include "platform/bitmap.h"

namespace dozen::platform {

enum class Weight { Medium, Bold };

/// White ink in the alpha channel, trimmed, with a clear margin of one pixel. Empty for a space.
struct Glyph {
  Bitmap bitmap;
  int left = 0;  ///< From the pen to the bitmap's left edge.
  int top = 0;   ///< From the baseline up to the bitmap's top edge.
};

class Fonts {
 public:
  virtual ~Fonts() = default;

  /// How far the pen moves for `character`, in ems: the same at every size. Remembered, so cheap to repeat.
  virtual float Advance(char32_t character, Weight weight) = 0;

  /// Whether any face has `character`.
  virtual bool Has(char32_t character) = 0;

  /// Unhinted, `emPixels` to the em.
  virtual Glyph Render(char32_t character, Weight weight, int emPixels) = 0;
};

/// Quicksand, then Noto Sans CJK SC. A face is opened when it is first needed.
std::unique_ptr<Fonts> OpenSystemFonts();

}  // namespace dozen::platform
