/*
 * Walks CBOR bytes with the JSON library's event parser, building no document, and stops at the
 * first list or map nested too deep. A count of certain bytes runs first, because the parser
 * itself recurses on chunked strings without an event.
 */
#include "platform/cbor.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace dozen::platform {
namespace {

class DepthCheck : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit DepthCheck(int deepest) : levelsLeft_(deepest) {}

  // Returning false ends the parse. With `deepest` 2 the counter runs 2, 1, 0, and a third open
  // level makes it -1.
  bool start_array(std::size_t) override { return --levelsLeft_ >= 0; }
  bool end_array() override { return ++levelsLeft_ > 0; }
  bool start_object(std::size_t size) override { return start_array(size); }
  bool end_object() override { return end_array(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
    return false;
  }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool key(string_t&) override { return true; }

 private:
  int levelsLeft_;
};

/// Strings of unstated length nest too, and the reader tells nobody. Each level takes one of these bytes.
bool MayOpenChunkedString(char byte) { return byte == '\x5F' || byte == '\x7F'; }
constexpr int kMostChunkedStrings = 500;

}  // namespace

bool IsShallowCbor(std::string_view bytes, int deepest) {
  DepthCheck check(deepest);
  // Counts these bytes wherever they stand, in text too, where 0x5F is an underscore.
  return std::ranges::count_if(bytes, MayOpenChunkedString) <= kMostChunkedStrings &&
         nlohmann::json::sax_parse(bytes, &check, nlohmann::json::input_format_t::cbor);
}

}  // namespace dozen::platform
