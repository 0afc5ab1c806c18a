// The game's two kinds of text asset: a level to a line, and a translation to a line.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dozen::shikaku {

/// Splits at line feeds and at nothing else.
std::vector<std::string> SplitLines(std::string_view text);

using TextTable = std::map<std::string, std::string, std::less<>>;

/// From lines of "key = text", both trimmed; a backslash and an "n" break the text. Other lines are skipped.
TextTable ParseTextTable(std::string_view text);

}  // namespace dozen::shikaku
