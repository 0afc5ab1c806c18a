/*
 * Cuts asset text into lines and key-text pairs. SplitLines leaves carriage returns in and yields
 * an empty last line after a final line feed; ParseTextTable trims the former and skips the
 * latter, which has no equals sign.
 */
#include "games/shikaku/rules/text_files.h"

namespace dozen::shikaku {
namespace {

std::string Trimmed(std::string text) {
  constexpr const char* kWhiteSpace = " \t\r\f\v";
  // For a blank text npos + 1 wraps round to 0, which erases all of it.
  text.erase(text.find_last_not_of(kWhiteSpace) + 1);
  return text.erase(0, text.find_first_not_of(kWhiteSpace));
}

std::string WithLineBreaks(std::string text) {
  constexpr std::string_view kEscape = "\\n";
  for (std::size_t at = 0; (at = text.find(kEscape, at)) != std::string::npos;) {
    // Erasing the backslash leaves its "n" at this place, and the line feed overwrites that.
    text.erase(at, kEscape.size() - 1)[at] = '\n';
  }
  return text;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
    lines.emplace_back(text.substr(0, end));
  }
  lines.emplace_back(text);
  return lines;
}

TextTable ParseTextTable(std::string_view text) {
  TextTable table;
  for (const std::string& line : SplitLines(text)) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    // The first equals sign splits, so "k = a = b" gives the text "a = b". Of lines with the same
    // key the first one stays.
    table.emplace(Trimmed(line.substr(0, equals)), WithLineBreaks(Trimmed(line.substr(equals + 1))));
  }
  return table;
}

}  // namespace dozen::shikaku
