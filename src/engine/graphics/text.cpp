#include "engine/graphics/text.h"

#include <algorithm>

#include "engine/device.h"
#include "engine/graphics/painter.h"

namespace dozen {
namespace {

// In ems.
constexpr float kRowHeight = 1.1f;
constexpr float kBaselineBelowMiddle = 0.36f;

/// In ems. Text in a box of its own preferred size must not wrap or shrink through rounding.
constexpr float kSlack = 0.01f;

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.2f;

std::u32string Decode(std::string_view utf8) {
  std::u32string characters;
  for (const unsigned char byte : utf8) {
    if ((byte & 0xC0) != 0x80) {
      characters.push_back(byte & (byte < 0x80 ? 0x7F : byte < 0xE0 ? 0x1F : byte < 0xF0 ? 0x0F : 0x07));
    } else if (!characters.empty()) {
      characters.back() = characters.back() << 6 | (byte & 0x3F);
    }
  }
  return characters;
}

constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr std::u32string_view kNeverFirst = U" ，。、！？；：）」』》”’…,.!?;:)";

/// Latin breaks after a space; Chinese between any two characters, unless that strands a punctuation mark.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverLast = U"（「『《“‘(";
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == ' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

float WidthOf(std::u32string_view characters, Weight weight) {
  float width = 0;
  for (const char32_t character : characters) width += Device::Current().fonts.Advance(character, weight);
  return width;
}

/// Without the spaces at its end.
float InkedWidth(std::u32string_view characters, Weight weight) {
  return WidthOf(characters.substr(0, characters.find_last_not_of(U' ') + 1), weight);
}

/// One Chinese character, with whatever marks may not begin a row.
bool IsLoneCharacter(std::u32string_view row) {
  return !row.empty() && row.front() >= kFirstIdeographic &&
         kNeverFirst.find(row.front()) == kNeverFirst.npos &&
         row.find_first_not_of(kNeverFirst, 1) == row.npos;
}

/// A paragraph that would end with one Chinese character on a row of its own takes the last piece of the row
/// before along, where the two fit.
void KeepCompany(Text::Row& before, Text::Row& last, Weight weight, float limit) {
  if (!IsLoneCharacter(last.characters)) return;
  const std::u32string& characters = before.characters;
  for (std::size_t cut = characters.size() - 1; cut > 0; --cut) {
    if (!MayBreakBetween(characters[cut - 1], characters[cut])) continue;
    const std::u32string moved = characters.substr(cut) + last.characters;
    if (InkedWidth(moved, weight) > limit + kSlack / 2) return;
    last = {moved, InkedWidth(moved, weight)};
    before.characters.resize(cut);
    before.width = InkedWidth(before.characters, weight);
    return;
  }
}

/// `limit` is in ems; with 0, rows end only at "\n". A word that is wider than the limit stays whole.
std::vector<Text::Row> BreakIntoRows(std::u32string_view text, Weight weight, float limit) {
  std::vector<Text::Row> rows(1);
  // Whether each row began where its paragraph was too wide to go on.
  std::vector<bool> wrapped(1, false);
  const auto endParagraph = [&] {
    if (wrapped.back()) KeepCompany(rows[rows.size() - 2], rows.back(), weight, limit);
  };
  float pen = 0;
  for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
    end = start + 1;
    if (text[start] == '\n') {
      endParagraph();
      rows.emplace_back();
      wrapped.push_back(false);
      pen = 0;
      continue;
    }
    while (end < text.size() && text[end] != '\n' && !MayBreakBetween(text[end - 1], text[end])) ++end;
    const std::u32string_view word = text.substr(start, end - start);
    const float inked = InkedWidth(word, weight);
    if (limit > 0 && pen > 0 && pen + inked > limit + kSlack / 2) {
      rows.emplace_back();
      wrapped.push_back(true);
      pen = 0;
    }
    rows.back().characters += word;
    rows.back().width = pen + inked;
    pen += WidthOf(word, weight);
  }
  endParagraph();
  return rows;
}

/// In ems.
Vec2 Extent(const std::vector<Text::Row>& rows, float lineHeight) {
  return {std::ranges::max(rows, {}, &Text::Row::width).width,
          static_cast<float>(rows.size() - 1) * lineHeight + kRowHeight};
}

}  // namespace

Vec2 Text::PreferredSize() const {
  return Extent(BreakIntoRows(Decode(text), weight, wraps ? node().Size().x / fontSize : 0), lineHeight) *
         fontSize;
}

void Text::LayOut(Vec2 box) {
  laidOut_ = {text, box, fontSize, lineHeight, weight, wraps};
  const std::u32string characters = Decode(text);
  for (fittedSize_ = fontSize;; fittedSize_ *= kShrinkStep) {
    rows_ = BreakIntoRows(characters, weight, wraps ? box.x / fittedSize_ : 0);
    const Vec2 extent = (Extent(rows_, lineHeight) - kSlack) * fittedSize_;
    const bool fits = (box.x <= 0 || extent.x <= box.x) && (box.y <= 0 || extent.y <= box.y);
    if (fits || fittedSize_ <= fontSize * kSmallestShare) return;
  }
}

void Text::Paint(Painter& painter, const Rect& rect) {
  if (text.empty() || fontSize <= 0) return;
  if (text != laidOut_.text || rect.Size() != laidOut_.box || fontSize != laidOut_.fontSize ||
      lineHeight != laidOut_.lineHeight || weight != laidOut_.weight || wraps != laidOut_.wraps) {
    LayOut(rect.Size());
  }

  platform::Fonts& fonts = Device::Current().fonts;
  const float em = fittedSize_;
  const Vec2 origin = rect.At(alignment);
  const float top = origin.y + (1 - alignment.y) * Extent(rows_, lineHeight).y * em;
  Vec2 pen{0, top - (kRowHeight / 2 + kBaselineBelowMiddle) * em};
  for (const Row& row : rows_) {
    pen.x = origin.x - alignment.x * row.width * em;
    for (const char32_t character : row.characters) {
      if (character != ' ') painter.Character(character, weight, pen, em, color);
      pen.x += fonts.Advance(character, weight) * em;
    }
    pen.y -= lineHeight * em;
  }
}

}  // namespace dozen
