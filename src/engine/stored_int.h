// An integer preference that knows which values can be right.
#pragma once

#include <limits>
#include <string>

namespace dozen {

/// A stored value outside `lowest` to `highest`, or of another type, is damage: it is logged and reads as
/// missing.
struct StoredInt {
  enum class Store { Plain, Encrypted };

  std::string key;
  int lowest = 0;
  int highest = std::numeric_limits<int>::max() / 2;  ///< Leaves room to add to it.
  Store store = Store::Plain;

  int Get(int fallback) const;
  void Set(int value) const;
  // For records: each stores `value` only if it beats the stored one, or the far end of the range when none
  // is.
  void RaiseTo(int value) const;
  void LowerTo(int value) const;
};

}  // namespace dozen
