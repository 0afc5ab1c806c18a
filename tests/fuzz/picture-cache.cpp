// The bytes of a downloaded or cached picture: refused, or a picture with a pixel for each of its points.
#include "platform/bitmap.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  const std::optional<platform::Bitmap> picture = platform::DecodeImage(fuzz::Text(data, size));
  if (!picture) return 0;
  fuzz::Expect(
      picture->width > 0 && picture->height > 0 &&
          std::ssize(picture->pixels) == static_cast<std::ptrdiff_t>(picture->width) * picture->height,
      "a picture has a pixel for each of its points");
  return 0;
}
