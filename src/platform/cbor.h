// A check for save files before they are handed to the CBOR reader.
#pragma once

#include <string_view>

namespace dozen::platform {

/// Whether `bytes` are one CBOR value whose lists and maps nest no more than `deepest` levels. The reader
/// descends by recursion, so a damaged file that nests without end would overflow the stack.
bool IsShallowCbor(std::string_view bytes, int deepest);

}  // namespace dozen::platform
