// Reads a sounds.json: a book of recipes by resource path. README.md describes the format.
#pragma once

#include <map>
#include <string>

#include "tools/sounds/score.h"

namespace dozen::sounds {

using Book = std::map<std::string, Score>;

/// A recipe may be "like" another of the same text or, failing that, one in `common`.
/// Throws a `RecipeError` that names the recipe at fault.
Book ParseBook(const std::string& text, const Book& common = {});

/// As `ParseBook`, with the file's name in the error.
Book LoadBook(const std::string& file, const Book& common = {});

}  // namespace dozen::sounds
