#pragma once
// The libc++ of Debian's emscripten (LLVM 14) has std::from_chars for integers
// only; the number reader reads doubles with it. For the web build this header
// is included ahead of every source and supplies the double overload on top of
// strtod, which rounds correctly too. Like from_chars, it takes no leading
// blanks or '+', and no hexadecimal or inf/nan words; an overflow, or an
// underflow to zero, is out of range and leaves the value as it was.
#include <charconv>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  const char* digits = (first < last && *first == '-') ? first + 1 : first;
  const bool starts_decimal =
      digits < last && (isdigit(static_cast<unsigned char>(*digits)) || *digits == '.');
  if (!starts_decimal) return {first, errc::invalid_argument};
  // Decimal words only: stop before an 'x' so "0x1" reads as 0, as from_chars does.
  string text(first, last);
  if (const size_t x = text.find_first_of("xX"); x != string::npos) text.resize(x);
  char* end = nullptr;
  errno = 0;
  const double read = strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE && (read == 0 || isinf(read))) return {stop, errc::result_out_of_range};
  value = read;
  return {stop, errc{}};
}

}  // namespace std
#endif
