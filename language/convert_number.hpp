// SPDX-License-Identifier: MIT
#pragma once
// The number in a word: what both readers and the number fields of the forms use.
#include <string_view>

namespace zylo {

// Reads the longest leading part of `word` that has the form of a number and
// ignores the rest. Never fails: a word without a number gives 0.
//
//  - "&H", "&O", "&Q", "&B" (either case) then digits of base 16, 8, 8, 2;
//    "&" then anything else reads octal digits from that character on. The
//    digits are an unsigned 16-bit value taken as signed (&HFFFF is -1); no
//    digit, or more than 16 bits, gives 0.
//  - otherwise [+|-] digits [. digits] [(e|E|d|D) [+|-] digits]. The value is
//    M * 10^(E - F), M all mantissa digits as one integer, F the digits after
//    the point, E the exponent. It is 0 when the mantissa has no digit or more
//    than 18 digits (leading zeros count), when an exponent letter has no
//    digit after it ("2e", "2e+"), when E - F is outside -306..306, or when
//    the value does not fit in a double.
double convert_number(std::string_view word);

}  // namespace zylo
