// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "screen/screen.hpp"
#include "screen/number_format.hpp"

namespace zylo {
namespace {

// Checks the text made from numbers in two ways: number_text picks its own form, while using_text
// fills a fixed picture. Each way has a case struct pairing a value with its exact expected text,
// a parameterised fixture, one test body and a list of cases. Spaces are part of the expectation,
// so a changed sign place or trailing space fails. Single-precision values have a test of their
// own, because the argument's type changes how many digits appear.
struct NumberCase {
  double value;
  const char* text;
  // GoogleTest finds this friend through the argument's type and names a failing case by its
  // value.
  friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.value; }
};

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, MatchesPrintNumberForm) {
  EXPECT_EQ(number_text(GetParam().value), GetParam().text);
}

// A leading space holds the place of a plus sign and one space always follows. Sixteen digits is
// the limit for plain form: 1e15 fits, 1e16 turns to an exponent. Small values go by the digits
// they need, not by size: 8.3e-10 stays plain, while the product 8.3 * 1e-10 carries sixteen
// significant digits and takes an exponent.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTextTest,
    ::testing::Values(NumberCase{0.5, " .5 "}, NumberCase{1e20, " 1E+020 "}, NumberCase{0, " 0 "},
                      NumberCase{-0.0, " 0 "}, NumberCase{1, " 1 "}, NumberCase{-3, "-3 "},
                      NumberCase{10, " 10 "}, NumberCase{-0.25, "-.25 "},
                      NumberCase{1.0 / 3, " .3333333333333333 "},
                      NumberCase{1.234567890123457e20, " 1.234567890123457E+020 "},
                      NumberCase{1e15, " 1000000000000000 "}, NumberCase{1e16, " 1E+016 "},
                      NumberCase{1e-9, " .000000001 "}, NumberCase{1.5e-300, " 1.5E-300 "},
                      NumberCase{2880, " 2880 "}, NumberCase{0.1, " .1 "},
                      NumberCase{-1e-5 / 4, "-.0000025 "},
                      NumberCase{-1.0 / 3e5, "-3.333333333333333E-006 "},
                      // The shortest digits that read back as the same double, at
                      // most 16: typed limits come back as they were typed.
                      NumberCase{8.3, " 8.3 "}, NumberCase{96.9, " 96.9 "}, NumberCase{0.3, " .3 "},
                      NumberCase{-2.675, "-2.675 "}, NumberCase{8.3e-10, " .00000000083 "},
                      NumberCase{123456789.123, " 123456789.123 "},
                      // Needs 17 digits to read back: rounded to 16 as before.
                      NumberCase{0.1 + 0.2, " .3 "}, NumberCase{2.0 / 3, " .6666666666666666 "},
                      NumberCase{8.3 * 1e-10, " 8.300000000000001E-010 "}));

// A float shows at most seven digits here. Widened to double, 0.3f shows its binary error, and the
// sixteenth digit rounds to a zero that is dropped.
TEST(NumberText, SingleValuesShowTheDigitsTheyHold) {
  EXPECT_EQ(number_text(0.3f), " .3 ");
  EXPECT_EQ(number_text(20.0f), " 20 ");
  EXPECT_EQ(number_text(1.0f / 3), " .3333333 ");
  EXPECT_EQ(number_text(static_cast<double>(0.3f)), " .300000011920929 ");
}

struct UsingCase {
  double value;
  const char* text;
  friend void PrintTo(const UsingCase& c, std::ostream* os) { *os << c.value; }
};

class UsingTextTest : public ::testing::TestWithParam<UsingCase> {};

TEST_P(UsingTextTest, MatchesPicture) { EXPECT_EQ(using_text("###.####", GetParam().value), GetParam().text); }

// The picture has three places before the point and four after, and a minus sign uses one of the
// three. So -99.5 just fits, while -100 needs four and is printed in full behind a percent sign.
// Rounding comes first: 999.99996 becomes 1000.0000 and overflows, and -0.00001 becomes zero and
// loses its sign.
INSTANTIATE_TEST_SUITE_P(Cases, UsingTextTest,
                         ::testing::Values(UsingCase{M_PI, "  3.1416"}, UsingCase{0, "  0.0000"},
                                           UsingCase{-3, " -3.0000"}, UsingCase{0.5, "  0.5000"},
                                           UsingCase{-0.5, " -0.5000"}, UsingCase{999.9999, "999.9999"},
                                           UsingCase{-99.5, "-99.5000"}, UsingCase{1000, "%1000.0000"},
                                           UsingCase{-100, "%-100.0000"}, UsingCase{-0.00001, "  0.0000"},
                                           UsingCase{999.99996, "%1000.0000"}));

}  // namespace
}  // namespace zylo
