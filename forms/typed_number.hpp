// SPDX-License-Identifier: MIT
#pragma once
// Texts to type into a number field so that it reads back as a given value.
#include <cstddef>
#include <string>

namespace zylo {

// The shortest text of at most `width` typing keys that a number field reads
// back as exactly `value`, or, when no such text exists (a value no typing
// could have made), the text of at most `width` keys that reads back nearest
// to it.
std::string typed_number_text(double value, size_t width);

// The same for a field held in single precision: the field's number, rounded
// to a float, is `value`.
std::string typed_number_text(float value, size_t width);

}  // namespace zylo
