/*
 * Checks the parser of sound recipes and the renderer that turns its scores into samples. Most
 * tests write a recipe as inline JSON, parse it under the one name `Sounds/a` and compare the
 * notes with values worked out by hand. The render tests go one step further and measure the
 * samples themselves.
 */
#include "tools/sounds/recipes.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/sounds/render.h"

namespace dozen::sounds {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Score Parse(const std::string& recipe) { return ParseBook(R"({"Sounds/a": )" + recipe + "}").at("Sounds/a"); }

/// A piece whose bars last 16 s.
std::string Music(const std::string& chords, const std::string& pattern) {
  // At tempo 30 a beat lasts 2 s, so 8 beats make the 16 s. One chord bar alone is under the 30 s
  // that music must last, so valid pieces here have two bars.
  return R"({"tempo": 30, "beats": 8, "chords": ")" + chords +
         R"(", "tracks": [{"instrument": "sine", "play": ")" + pattern + R"("}]})";
}

/// A note's start, length and pitch.
using Played = std::array<double, 3>;

std::vector<Played> Notes(const Score& score) {
  std::vector<Played> notes;
  for (const Note& note : score.notes) notes.push_back({note.start, note.length, note.pitch});
  return notes;
}

TEST(Recipes, ALineIsARunOfPitchesRestsChordsAndGlides) {
  // Items follow each other every 0.5 s from 1 s on, and the rest takes a turn too. The chord's
  // two notes share the start at 2 s. 440 Hz is pitch 69, and a glide to 880 Hz is 12 semitones.
  // The last item is the fourth, so its gain is 2 * 0.5^3 = 0.25.
  const Score score = Parse(R"({"notes": "bell 1 0.25 Bb3 . C4+F#4 440>880 step=0.5 gain=2 fade=0.5"})");
  EXPECT_THAT(Notes(score), ElementsAre(Played{1, 0.25, 58}, Played{2, 0.25, 60}, Played{2, 0.25, 66},
                                        Played{2.5, 0.25, 69}));
  EXPECT_DOUBLE_EQ(score.notes.back().glide, 12);
  EXPECT_DOUBLE_EQ(score.notes.back().gain, 0.25);
}

TEST(Recipes, APatternRepeatsAndFollowsTheChords) {
  // Four steps share a bar, 4 s each, and `-` lengthens the note before it to 8 s. The one-bar
  // pattern is played again over the second bar, whose halves have the chords Am and F: the third
  // of Am is 60, the fifth of F is 72.
  EXPECT_THAT(Notes(Parse(Music("C Am,F", "3 - 5 ."))),
              ElementsAre(Played{0, 8, 64}, Played{8, 4, 67}, Played{16, 8, 60}, Played{24, 4, 72}));
  // The `x` plays B, D and F of G7, and the hold in the next bar carries them past the change to
  // C.
  EXPECT_THAT(Notes(Parse(Music("G7 C", "x | -"))),
              ElementsAre(Played{0, 32, 59}, Played{0, 32, 62}, Played{0, 32, 65}));
}

TEST(Recipes, AVariationPrefersItsOwnBookToCommon) {
  const Book common = ParseBook(R"({"z": {"notes": "bell 0 1 C4", "peak": -20}})");
  // A recipe may be like its own name, which then means the one in common. `a` builds on this
  // book's `z`, so C4 rises by 2 and by 3, from 60 to 65; common's `z` would give 63.
  const Book book =
      ParseBook(R"({"z": {"like": "z", "transpose": 2}, "a": {"like": "z", "transpose": 3}})", common);
  EXPECT_THAT(Notes(book.at("a")), ElementsAre(Played{0, 1, 65}));
  EXPECT_EQ(book.at("a").peakDb, -20);
}

TEST(Recipes, AMistakeIsReportedWithItsRecipe) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"notes": "tuba 0 1 C4"})", "unknown instrument 'tuba' (there are bell,"},
      {R"({"notes": "bell 0 C4"})", "'bell 0 C4' should read: instrument start length pitch"},
      {R"({"notes": "bell 0 1 H4"})", "bad pitch 'H4'"},
      {R"({"notes": "bell -1 1 C4"})", "start must be from 0"},
      {R"({"notes": "bell 0 1 C4 loud=2"})", "unknown option 'loud'"},
      {R"({"notes": "bell 0 1 C4", "peak": -1})", "peak must be from -40 to -4"},
      {R"({"notes": "bell 0 1 C4", "reverb": 1})", "unknown member 'reverb'"},
      {R"({"notes": []})", "there are no notes"},
      {R"({"like": "Sounds/a"})", "no recipe 'Sounds/a'"},
      {Music("C", "1"), "music must last 30 s or more, not 16.0"},
      {Music("C Cfunk", "1"), "unknown chord 'Cfunk'"},
      {Music("C F", "4"), "a chord has no degree 4"},
      {Music("C F G", "1 | 5"), "the sine track's 2 bars do not go into the piece's 3"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Parse(mistake.first); },
                ThrowsMessage<RecipeError>(HasSubstr("Sounds/a: " + mistake.second)));
  }
  // The stray comma stands after the line break, so the message must count lines.
  EXPECT_THAT([] { ParseBook("{\n,"); }, ThrowsMessage<RecipeError>(HasSubstr("line 2")));
  EXPECT_THAT([] { ParseBook(R"({"../a": {}})"); }, ThrowsMessage<RecipeError>(HasSubstr("resource path")));
  EXPECT_THAT([] { LoadBook("missing.json"); }, ThrowsMessage<RecipeError>(HasSubstr("missing.json")));
}

TEST(Render, ANoteSoundsAtItsPitch) {
  const Samples samples = Render(Parse(R"({"notes": "sine 0 1.5 A4"})"));
  int cycles = 0;
  // Each cycle rises through zero once. The note lasts 1.5 s, so the second that is counted lies
  // wholly within it.
  for (int i = 0; i < kSampleRate; ++i) cycles += samples[i] <= 0 && samples[i + 1] > 0;
  EXPECT_NEAR(cycles, 440, 1);
}

TEST(Render, NoiseIsRepeatableAndStableAtAnyPitch) {
  const Score score = Parse(R"({"room": 0.3, "notes": ["burst 0 0.3 10000", "whoosh 0 0.3 20>10000"]})");
  const Samples samples = Render(score);
  EXPECT_EQ(samples, Render(score));
  // A filter that runs away to infinity or NaN fails this too, as no comparison with NaN is true.
  EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 1; }));
}

TEST(Render, ALoopsTailIsHeardAtItsStart) {
  // The only note fills the last 4 s of the 32 s loop. What rings on after it has to be folded
  // back to the start, where the first bar is a rest.
  const Samples samples = Render(Parse(Music("C C", ". | . . . A4")));
  EXPECT_EQ(samples.size(), 32u * kSampleRate);
  EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 200), 0.02f);
}

}  // namespace
}  // namespace dozen::sounds
