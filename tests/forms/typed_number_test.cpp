// SPDX-License-Identifier: MIT
// Number texts for set-up scripts: what is typed must read back as the value.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "forms/field_editor.hpp"
#include "forms/typed_number.hpp"

namespace zylo {
namespace {

struct TypedCase {
  double value;
  size_t width;
  const char* text;
};

// The shortest text wins; the exponent form only where it is shorter.
const TypedCase kCases[] = {
    {1000, 10, "1000"},       {1000, 3, "1e3"},       {0.5, 10, ".5"},           {-0.25, 10, "-.25"},
    {1e20, 10, "1e20"},       {1.5e-7, 10, ".00000015"}, {1.5e-9, 10, "1.5e-9"}, {1.234567e-6, 10, "1.23457e-6"},     {0.001234567, 10, ".001234567"},
    {100, 3, "100"},          {-1e300, 10, "-1e300"},    {20, 3, "20"},
    {1.0 / 3, 10, ".333333333"},     // no text of ten keys is a third: the nearest
    {123456789012.0, 10, "12345679e4"},
};

TEST(TypedNumber, ShortestTextThatFits) {
  for (const TypedCase& c : kCases) EXPECT_EQ(typed_number_text(c.value, c.width), c.text) << c.value;
}

template <typename T>
auto bits(T v) {
  return std::bit_cast<std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>>(v);
}

// Whatever a field read from a typed text, a text no longer than that one
// reads back as the very same value.
TEST(TypedNumber, EveryTypedValueReadsBackExactly) {
  std::mt19937 rng(7);
  const std::string keys = "0123456789.-+ed";
  for (int i = 0; i < 30000; ++i) {
    const size_t width = i % 3 == 0 ? 3 : i % 3 == 1 ? 5 : 10;
    std::string typed;
    const size_t length = 1 + rng() % width;
    for (size_t k = 0; k < length; ++k) typed += keys[rng() % (k == 0 ? 11 : keys.size())];
    const double value = read_number_field(typed);
    const std::string text = typed_number_text(value, width);
    ASSERT_EQ(bits(read_number_field(text)), bits(value)) << typed << " -> " << text;
    ASSERT_LE(text.size(), width) << typed;
    const float single = static_cast<float>(value);
    const std::string single_text = typed_number_text(single, width);
    ASSERT_EQ(bits(static_cast<float>(read_number_field(single_text))), bits(single)) << typed;
  }
}

}  // namespace
}  // namespace zylo
