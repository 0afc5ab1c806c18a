/*
 * Turns JSON text into a book of scores, one recipe at a time in the order of the text. Each
 * recipe goes to one of three readers, chosen by the members it has: a copy of an earlier score, a
 * piece of music or an effect. The reader leaves its own defaults for room and peak, which the
 * recipe's members then override. An error gains context on its way out, first the recipe's name
 * and then the file's.
 */
#include "tools/sounds/recipes.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/sounds/compose.h"
#include "tools/sounds/notation.h"

namespace dozen::sounds {
namespace {

/// Ordered, so that "like" can mean a recipe further up.
using Json = nlohmann::ordered_json;

constexpr double kEffectPeakDb = -8;
constexpr double kMusicPeakDb = -16;
constexpr double kQuietestPeakDb = -40;
constexpr double kLoudestPeakDb = -4;
constexpr double kMusicRoom = 0.5;
constexpr double kShortestLoopSeconds = 30;

/// A misspelt member would otherwise be ignored without a word.
void AllowOnly(const Json& object, std::initializer_list<std::string_view> members) {
  // A recipe that is a bare string or array ends up here by way of `ReadEffect`, since `contains`
  // is false for anything but an object.
  if (!object.is_object()) throw RecipeError(fmt::format("expected an object, not {}", object.dump()));
  for (const auto& member : object.items()) {
    if (std::ranges::count(members, member.key()) == 0) {
      throw RecipeError(
          fmt::format("unknown member '{}' (there are {})", member.key(), fmt::join(members, ", ")));
    }
  }
}

double Number(const Json& object, const char* member, double fallback, double lowest, double highest) {
  // The fallback stands in only for an absent member; one of the wrong type throws. The fallback
  // is range-checked too, so a default must lie within its own limits.
  return InRange(member, object.value(member, fallback), lowest, highest);
}

/// A string, or the strings of an array.
std::vector<std::string> Lines(const Json& value) {
  if (value.is_string()) return {value.get<std::string>()};
  return value.get<std::vector<std::string>>();
}

Score ReadEffect(const Json& recipe) {
  AllowOnly(recipe, {"notes", "room", "peak"});
  Score score{.peakDb = kEffectPeakDb};
  for (const std::string& line : Lines(recipe.at("notes"))) {
    std::ranges::copy(ComposeLine(line), std::back_inserter(score.notes));
  }
  return score;
}

Track ReadTrack(const Json& track) {
  AllowOnly(track, {"instrument", "play", "octave", "gain", "ring"});
  // Supplies the fallbacks below, so that the defaults are kept in `Track` alone.
  const Track usual;
  return {.instrument = track.at("instrument"),
          .pattern = fmt::format("{}", fmt::join(Lines(track.at("play")), "|")),
          .octave = static_cast<int>(Number(track, "octave", usual.octave, 1, 7)),
          .gain = Number(track, "gain", usual.gain, 0.001, 10),
          .ring = Number(track, "ring", usual.ring, 0, 16)};
}

Score ReadMusic(const Json& recipe) {
  AllowOnly(recipe, {"tempo", "beats", "chords", "tracks", "room", "peak"});
  Piece piece;
  piece.tempo = InRange("tempo", recipe.at("tempo"), 30, 240);
  piece.beats = static_cast<int>(Number(recipe, "beats", piece.beats, 1, 12));
  piece.chords = fmt::format("{}", fmt::join(Lines(recipe.at("chords")), " "));
  for (const Json& track : recipe.at("tracks")) piece.tracks.push_back(ReadTrack(track));

  // A `loopSeconds` above 0 is also what makes `Render` wrap the ringing tail round to the start
  // instead of trimming it.
  Score score{.notes = ComposePiece(piece),
              .loopSeconds = piece.Seconds(),
              .room = kMusicRoom,
              .peakDb = kMusicPeakDb};
  if (score.loopSeconds < kShortestLoopSeconds) {
    throw RecipeError(
        fmt::format("music must last {} s or more, not {:.1f}", kShortestLoopSeconds, score.loopSeconds));
  }
  return score;
}

Score ReadVariation(const Json& recipe, const Book& earlier, const Book& common) {
  AllowOnly(recipe, {"like", "transpose", "room", "peak"});
  const std::string model = recipe.at("like");
  // A recipe is not yet in `earlier` while it is being read, so one that is "like" its own name
  // gets the recipe of that name in `common`.
  const Book& book = earlier.contains(model) ? earlier : common;
  if (!book.contains(model)) throw RecipeError(fmt::format("no recipe '{}' above or in common", model));
  // A copy, so the model keeps its pitches. Loop length, room and peak come along, and a variation
  // on music is still a loop.
  Score score = book.at(model);
  const double semitones = Number(recipe, "transpose", 0, -24, 24);
  for (Note& note : score.notes) note.pitch += semitones;
  return score;
}

Score ReadRecipe(const Json& recipe, const Book& earlier, const Book& common) {
  // "like" is tested first, so a recipe with both "like" and "tracks" goes to `ReadVariation`,
  // which rejects "tracks" as unknown.
  Score score = recipe.contains("like")     ? ReadVariation(recipe, earlier, common)
                : recipe.contains("tracks") ? ReadMusic(recipe)
                                            : ReadEffect(recipe);
  if (score.notes.empty()) throw RecipeError("there are no notes");
  // The fallback is what the reader set: 0 for an effect, `kMusicRoom` for music, the model's own
  // value for a variation.
  score.room = Number(recipe, "room", score.room, 0, 1);
  score.peakDb = Number(recipe, "peak", score.peakDb, kQuietestPeakDb, kLoudestPeakDb);
  return score;
}

/// The name becomes a file's path, which must stay inside the game's folder.
void CheckName(std::string_view name) {
  // Two dots are refused anywhere, even within a word such as "a..b". Slashes inside the name are
  // allowed and become folders.
  if (name.empty() || name.starts_with('/') || name.ends_with('/') || name.find("..") != name.npos) {
    throw RecipeError("the name must be a resource path, such as Sounds/click");
  }
}

}  // namespace

Book ParseBook(const std::string& text, const Book& common) {
  Json recipes;
  try {
    recipes = Json::parse(text);
  } catch (const Json::exception& error) {
    // `LoadBook` adds the file's name to a `RecipeError` only, so a syntax error has to become
    // one.
    throw RecipeError(error.what());
  }
  if (!recipes.is_object()) throw RecipeError("expected an object of recipes by name");

  Book book;
  for (const auto& [name, recipe] : recipes.items()) {
    try {
      CheckName(name);
      // The recipe is read before it is inserted, so `book` holds just the ones above it.
      book.emplace(name, ReadRecipe(recipe, book, common));
    } catch (const std::exception& error) {
      throw RecipeError(fmt::format("{}: {}", name, error.what()));
    }
  }
  return book;
}

Book LoadBook(const std::string& file, const Book& common) {
  std::ostringstream text;
  // Inserting a buffer that yields no characters sets the stream's fail bit, so a missing file and
  // an empty one both end here.
  if (!(text << std::ifstream(file).rdbuf())) throw RecipeError(fmt::format("{}: unreadable or empty", file));
  try {
    return ParseBook(text.str(), common);
  } catch (const RecipeError& error) {
    throw RecipeError(fmt::format("{}: {}", file, error.what()));
  }
}

}  // namespace dozen::sounds
