// Looking up what may not be there.
#pragma once

#include <map>

namespace dozen::Sudoku::DictionaryExtension {

/// The value under `key`, or an empty one.
template <class Key, class Value>
Value TryGet(const std::map<Key, Value>& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? Value{} : found->second;
}

}  // namespace dozen::Sudoku::DictionaryExtension
