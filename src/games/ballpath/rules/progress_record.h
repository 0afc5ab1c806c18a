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
  // The game never sets these; it sends back what the store holds.
  int unlockedWorld = 0, unlockedSubworld = 0, unlockedLevel = 0;
};

struct Progress : ProgressP {
  /// The store's name for the record; a new one has none.
  std::optional<std::string> objectId;
};

struct QueryData {
  std::vector<Progress> results;
};

/// A text with no usable list has no results; a member that is missing or of another type keeps its default.
QueryData ParseQueryData(std::string_view json);

// Both are pure ASCII: other characters are written as escapes.
std::string WriteProgress(const Progress& record);
/// The condition that finds a user's records.
std::string WriteUserQuery(const std::string& userId);

}  // namespace dozen::Wendary
