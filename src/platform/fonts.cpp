/*
 * Measures and draws single characters with SDL_ttf, choosing between a Latin and a Chinese face
 * for each weight. A request picks the weight's stack, then the face that has the character, and
 * that face opens its font on first use: from the usual path, or else through fontconfig. Advances
 * are measured at one large size and remembered in ems, while drawing switches the same font to
 * the wanted size and trims the result to its ink.
 */
#include "platform/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/log.h"
#include "platform/sdl.h"

namespace dozen::platform {
namespace {

/// Advances come in whole pixels, so they are measured this large. Both typefaces are drawn on this grid.
constexpr int kMeasuringPixels = 1000;

// `family` serves twice: to check what the usual file really holds, and to ask fontconfig when
// that file does not fit.
struct FaceName {
  const char* family;
  int weight;
  /// Where Debian keeps the face. Finding it there spares the launch fontconfig's start-up.
  const char* usualFile;
  // A .ttc file holds several faces, and this picks one of them; a .ttf here has just face 0.
  int usualIndex;
};

// The order matters: the first entry becomes the Latin face, which is asked first, and the second
// the Chinese one.
constexpr std::array<FaceName, 2> kMediumFaces{{
    {"Quicksand", FC_WEIGHT_MEDIUM, "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf", 0},
    {"Noto Sans CJK SC", FC_WEIGHT_REGULAR, "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
}};
constexpr std::array<FaceName, 2> kBoldFaces{{
    {"Quicksand", FC_WEIGHT_BOLD, "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 0},
    {"Noto Sans CJK SC", FC_WEIGHT_BOLD, "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2},
}};

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

// Null when the file is missing or holds another family, which sends the caller on to fontconfig.
// Comparing only the start lets a family name with a style added to it pass.
FontPtr OpenUsualFile(const FaceName& name) {
  FontPtr font(TTF_OpenFontIndex(name.usualFile, kMeasuringPixels, name.usualIndex));
  const char* family = font ? TTF_FontFaceFamilyName(font.get()) : nullptr;
  if (!family || !std::string_view(family).starts_with(name.family)) return nullptr;
  return font;
}

/// The face, or the closest thing that the system has.
FontPtr OpenBestMatch(const FaceName& name) {
  FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.family, FC_WEIGHT, FcTypeInteger,
                                     name.weight, nullptr);
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  if (!match) return nullptr;

  FontPtr font;
  // This string belongs to `match`, so the font is opened before `match` is destroyed.
  FcChar8* file = nullptr;
  int index = 0;
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    font.reset(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMeasuringPixels, index));
  }
  FcPatternDestroy(match);
  return font;
}

/// Cuts the ink out of a rendered line, whose pen stood at (`penX`, `baseline`).
Glyph TrimInk(const SDL_Surface& line, int penX, int baseline) {
  // Rows are `pitch` bytes apart, which can be more than the width needs, so the row is found in
  // bytes and only then read as 32-bit pixels.
  const auto alpha = [&](std::ptrdiff_t x, std::ptrdiff_t y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(line.pixels) + y * line.pitch);
    return static_cast<std::uint8_t>(row[x] >> line.format->Ashift);
  };
  // The bounds start inside out, so the first pixel with ink sets all four. `right` stays -1 when
  // there is none, as for a space.
  int left = line.w, right = -1, top = line.h, bottom = -1;
  for (int y = 0; y < line.h; ++y) {
    for (int x = 0; x < line.w; ++x) {
      if (alpha(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {};

  constexpr int kMargin = 1;
  // Ink in columns 3 to 12 is 10 wide, and the margins make the bitmap 12.
  Bitmap ink{right - left + 1 + 2 * kMargin, bottom - top + 1 + 2 * kMargin};
  ink.pixels.assign(static_cast<std::size_t>(ink.width) * ink.height, Rgba{255, 255, 255, 0});
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x)
      ink.pixels[(y - top + kMargin) * ink.width + x - left + kMargin].a = alpha(x, y);
  }
  // Both offsets include the margin. With the pen at 0 and the baseline at row 30, ink that starts
  // in column 5 and row 10 gives left 4 and top 21.
  return {std::move(ink), left - kMargin - penX, baseline - top + kMargin};
}

/// One font file, opened when first asked for a character.
class Face {
 public:
  explicit Face(const FaceName& name) : name_(name) {}

  bool Has(char32_t character) { return Open() && TTF_GlyphIsProvided32(font_.get(), character); }

  // In ems: 520 pixels at the measuring size of 1000 give 0.52. Zero when the face cannot be
  // opened.
  float Advance(char32_t character) {
    if (!Open()) return 0;
    SetSize(kMeasuringPixels);
    int advance = 0;
    TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringPixels;
  }

  Glyph Render(char32_t character, int emPixels) {
    if (!Open() || emPixels <= 0) return {};
    SetSize(emPixels);
    const SdlPtr<SDL_Surface> line(TTF_RenderGlyph32_Blended(font_.get(), character, {255, 255, 255, 255}));
    if (!line) return {};
    // The line grows to hold ink left of the pen or above the ascent.
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font_.get(), character, &minX, nullptr, nullptr, &maxY, nullptr);
    // With `minX` at -3 the ink begins three columns before the pen, so the pen stands at column 3
    // of the line; otherwise it stands at 0. The baseline likewise moves down when the ink rises
    // above the ascent.
    return TrimInk(*line, std::max(0, -minX), std::max(TTF_FontAscent(font_.get()), maxY));
  }

 private:
  bool Open() {
    // The attempt is marked before it is made, so a missing font is searched for and logged once
    // per face, and later calls return at once.
    if (std::exchange(tried_, true)) return font_ != nullptr;
    font_ = OpenUsualFile(name_);
    if (!font_) font_ = OpenBestMatch(name_);
    if (!font_) {
      Log::Warning("The font {} is not installed", name_.family);
      return false;
    }
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    return true;
  }

  void SetSize(int emPixels) {
    // Changes the font's size only when it differs from the last one set.
    if (std::exchange(emPixels_, emPixels) != emPixels) TTF_SetFontSize(font_.get(), emPixels);
  }

  FaceName name_;
  bool tried_ = false;
  FontPtr font_;
  // Must match the size at which both open functions load the font, or the first `SetSize` could
  // wrongly be skipped.
  int emPixels_ = kMeasuringPixels;
};

class SystemFonts final : public Fonts {
 public:
  float Advance(char32_t character, Weight weight) override {
    Stack& stack = StackOf(weight);
    // One look-up both finds and reserves the entry; the face is measured only for a new one.
    const auto [entry, added] = stack.advances.try_emplace(character);
    if (added) entry->second = stack.FaceFor(character).Advance(character);
    return entry->second;
  }

  // The bold stack answers for both weights. `FaceFor` falls back to the Chinese face without
  // checking it, so the face it returns is asked again.
  bool Has(char32_t character) override { return bold_.FaceFor(character).Has(character); }

  Glyph Render(char32_t character, Weight weight, int emPixels) override {
    return StackOf(weight).FaceFor(character).Render(character, emPixels);
  }

 private:
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  };

  /// The faces of one weight.
  struct Stack {
    explicit Stack(const std::array<FaceName, 2>& names) : latin(names[0]), chinese(names[1]) {}
    Face& FaceFor(char32_t character) { return latin.Has(character) ? latin : chinese; }

    Face latin;
    Face chinese;
    std::unordered_map<char32_t, float> advances;
  };

  Stack& StackOf(Weight weight) { return weight == Weight::Bold ? bold_ : medium_; }

  // Declared before the stacks, so SDL_ttf starts before them and quits after their fonts are
  // closed.
  Library library_;
  Stack medium_{kMediumFaces};
  Stack bold_{kBoldFaces};
};

}  // namespace

std::unique_ptr<Fonts> OpenSystemFonts() { return std::make_unique<SystemFonts>(); }

}  // namespace dozen::platform
