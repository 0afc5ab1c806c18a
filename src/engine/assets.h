// Content by resource path: a path with no ending, looked for in the active game's folder and then in
// "common".
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dozen::Assets {

/// The file for `path` with the first of `endings` that exists. A path that could leave the folder finds
/// none.
std::optional<std::string> Locate(std::string_view path, std::initializer_list<std::string_view> endings);

/// The text of a ".json" or ".txt" asset; none when it is missing.
std::optional<std::string> ReadText(std::string_view path);

/// The resource paths of the files in a folder of the active game, in alphabetical order.
std::vector<std::string> List(std::string_view folder);

/// Makes `ReadText` answer `text` for `path`, so that a test can stand in a fixture or a missing file.
void Override(std::string path, std::optional<std::string> text);

}  // namespace dozen::Assets
