// What every fuzz target shares: the input as text, a quiet log, and a check that ends the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dozen::fuzz {

/// Call first in every run: the first call sends the log nowhere, so that the fuzzer's own report is read.
void Begin();

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// A reader broke its promise: says which, and aborts, so that the fuzzer keeps the input.
void Expect(bool kept, const char* promise);

}  // namespace dozen::fuzz
