/*
 * Checks that a JSON number becomes a C++ number only if the target type can hold it, and that
 * reading an object's member tells an absent value from an unusable one.
 */
#include "platform/json_numbers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace dozen::platform {
namespace {

using nlohmann::json;

TEST(JsonNumbers, GiveOnlyWhatTheTypeCanHold) {
  const struct {
    const char* text;
    std::optional<int> asInt;
    std::optional<float> asFloat;
  } cases[] = {
      {"7", 7, 7.f},
      {"-2147483648", -2147483648, -2147483648.f},
      {"2147483648", std::nullopt, 2147483648.f},
      {"18446744073709551615", std::nullopt, 18446744073709551615.f},
      {"3.9", 3, 3.9f},
      {"-0.5", 0, -0.5f},
      {"1e300", std::nullopt, std::nullopt},
      {"\"7\"", std::nullopt, std::nullopt},
      {"true", std::nullopt, std::nullopt},
  };
  for (const auto& [text, asInt, asFloat] : cases) {
    const json value = json::parse(text);
    EXPECT_EQ(NumberAs<int>(value), asInt) << text;
    EXPECT_EQ(NumberAs<float>(value), asFloat) << text;
    EXPECT_EQ(NumberAs<unsigned>(json::parse("-1")), std::nullopt);
  }
}

TEST(JsonNumbers, AMissingOrNullMemberIsTheFallback) {
  const json object = json::parse(R"({"a": 4, "b": null, "c": 1e40})");
  EXPECT_EQ(MemberAs(object, "a", 9), 4);
  EXPECT_EQ(MemberAs(object, "b", 9), 9);
  EXPECT_EQ(MemberAs(object, "z", 9), 9);
  // A member that is there but does not fit, here 1e40 as a float, gives nothing instead of the
  // fallback. So does a value that is not an object.
  EXPECT_EQ(MemberAs(object, "c", 9.f), std::nullopt);
  EXPECT_EQ(MemberAs(json::array(), "a", 9), std::nullopt);
}

}  // namespace
}  // namespace dozen::platform
