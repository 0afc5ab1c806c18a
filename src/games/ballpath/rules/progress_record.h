// A player's record in the remote progress store, and the JSON in which it travels.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dozen::Wendary {

struct ProgressP {
  std::string userId;
  /// The hint count.
  int ruby = 0;
  // The game never sets these, and sends back exactly what the store holds: each is the JSON text of the
  // store's value, whatever its size or type.
  std::string unlockedWorld = "0", unlockedSubworld = "0", unlockedLevel = "0";
};

struct Progress : ProgressP {
  /// The store's name for the record; a new one has none.
  std::optional<std::string> objectId;
};

struct QueryData {
  std::vector<Progress> results;
};

/// None unless the text is a JSON object whose `results` is a list of objects: only such an answer says
/// whether a record exists. A member of a record that is missing or of another type keeps its default.
std::optional<QueryData> ParseQueryData(std::string_view json);

/// What went wrong, from an error answer such as `{"code":101,"error":"Object not found."}`: its `error`
/// and `code`, or else the first bytes of the text, in printable ASCII.
std::string DescribeErrorAnswer(std::string_view body);

// Both are pure ASCII: other characters are written as escapes.
std::string WriteProgress(const Progress& record);
/// The condition that finds a user's records.
std::string WriteUserQuery(const std::string& userId);

}  // namespace dozen::Wendary
