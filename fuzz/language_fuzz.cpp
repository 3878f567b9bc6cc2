// Translates arbitrary text of up to 57 characters in both notations and
// evaluates it for a few variable values. Traps when a result that reaches a
// plotter is not a finite number, when the flag holds anything but 0 or 1,
// or when an infix code that was accepted still holds an open parenthesis.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "language/convert_number.hpp"
#include "language/evaluator.hpp"
#include "language/token_code.hpp"
#include "language/translate.hpp"

namespace {

constexpr std::size_t kMaxText = 57;  // a full field and the appended blank
constexpr double kSamples[] = {-3, -1, -0.5, 0, 0.25, 1, 2, 1e6};

void check(bool ok) {
  if (!ok) __builtin_trap();
}

void evaluate_everywhere(zylo::FunctionMachine& m, int slot) {
  for (double x : kSamples) {
    m.vars = {x, x / 2 + 1, -x, x * x, 3 - x};
    m.undefined_floor = -x;
    m.point_valid = 1;
    const double result = zylo::evaluate_function(m, slot);
    check(std::isfinite(result));
    check(m.point_valid == 0 || m.point_valid == 1);
    if (m.point_valid == 0) check(result == -x - 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size < kMaxText ? size : kMaxText);
  check(std::isfinite(zylo::convert_number(text)));

  zylo::FunctionMachine m;  // fresh for each input, so a crash replays from its file alone
  check(zylo::translate_function(m, text, 1, 'r') == zylo::Translation::ok);
  evaluate_everywhere(m, 1);

  if (zylo::translate_function(m, text, 2, 'a') == zylo::Translation::ok) {
    // Only a text of one entry, "(", keeps its parenthesis: it is not reduced.
    const auto& code = m.slots[2].function.code;
    for (int p = 1; p <= zylo::kCodePositions; ++p)
      if (code[p] == zylo::code::open_paren) check(p == 1 && code[2] == 0);
    evaluate_everywhere(m, 2);
  }
  return 0;
}
