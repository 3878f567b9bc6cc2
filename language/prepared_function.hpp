// SPDX-License-Identifier: MIT
#pragma once
// The evaluator's working form of a slot's code: the same codes grouped into
// steps, so that one dispatch runs an operand push together with the
// operation that uses it and the keep that follows.
//
// The codes stay the only truth. The code record counts its changes, and the
// steps keep the count and the slot they were made for: every run first
// compares the two, and on a change of the code, or in a slot that was
// copied to a new place, the steps are made again before the run. Operands
// and keep targets are addresses inside the machine that owns the slot.
#include <array>
#include <cstdint>

namespace zylo {

struct FunctionSlot;

// The one- and two-operand operations, by their token kinds.
#define ZYLO_ONE_OPERAND_OPS(X)                                                         \
  X(sine) X(cosine) X(tangent) X(arc_tangent) X(square) X(square_root) X(cube)          \
  X(cube_root) X(absolute) X(sign) X(integer) X(natural_log) X(common_log) X(exponential) \
  X(change_sign)
#define ZYLO_TWO_OPERAND_OPS(X) X(plus) X(minus) X(divide) X(times) X(power)
// The one-operand operations that cannot fail on a finite operand. Where the
// steps know the operand is finite (it came out of an operation earlier in
// the run), they run these as "sure" steps, without any check.
#define ZYLO_SURE_OPS(X) \
  X(sine) X(cosine) X(tangent) X(arc_tangent) X(cube_root) X(absolute) X(sign) X(integer) X(change_sign)

// What one step does; a and b are its operand addresses.
//   op            r1 := op r1                  (one operand)
//   push_op       push a; op                   (one operand)
//   op_sure, push_op_sure: the same, for an operand known to be finite
//   op            r1 := r2 op r1; drop         (two operands)
//   op_operand    push a; op
//   op_reversed   push a; exch; op
//   push_op       push a; push b; op           (two operands)
// Every step except the last three kinds then copies r1 to its keep target.
//
// A drop leaves register 10 where it was and so should copy it one cell
// further; the steps do not. They count instead how many of the deepest
// registers are owed a copy of the one above them (a drop adds one, a push
// takes one away), and whatever stops the run makes the copies once: a
// settle step, put in where the count would reach the register that an
// operation reads, does it in the middle of a run.
//   settle        registers 11-n..10 := register 10-n, n = copies_owed
// The step kinds the three macros below make, written out so that a search
// finds each name (the evaluator's labels are these names with L_ before
// them). ZYLO_ONE_STEPS:
//   sine, push_sine, cosine, push_cosine, tangent, push_tangent, arc_tangent, push_arc_tangent,
//   square, push_square, square_root, push_square_root, cube, push_cube, cube_root,
//   push_cube_root, absolute, push_absolute, sign, push_sign, integer, push_integer, natural_log,
//   push_natural_log, common_log, push_common_log, exponential, push_exponential, change_sign,
//   push_change_sign.
// ZYLO_SURE_STEPS:
//   sine_sure, push_sine_sure, cosine_sure, push_cosine_sure, tangent_sure, push_tangent_sure,
//   arc_tangent_sure, push_arc_tangent_sure, cube_root_sure, push_cube_root_sure, absolute_sure,
//   push_absolute_sure, sign_sure, push_sign_sure, integer_sure, push_integer_sure,
//   change_sign_sure, push_change_sign_sure.
// ZYLO_TWO_STEPS:
//   plus, plus_operand, plus_reversed, push_plus, minus, minus_operand, minus_reversed,
//   push_minus, divide, divide_operand, divide_reversed, push_divide, times, times_operand,
//   times_reversed, push_times, power, power_operand, power_reversed, push_power.
enum class StepKind : std::uint8_t {
  push,
  exchange,
  keep,    // only the copy to the keep target
  settle,  // only the copies owed
  clear_memories,  // memories 1..3 := 0; first, in the steps of code that recalls one
#define ZYLO_ONE_STEPS(k) k, push_##k,
  ZYLO_ONE_OPERAND_OPS(ZYLO_ONE_STEPS)
#undef ZYLO_ONE_STEPS
#define ZYLO_SURE_STEPS(k) k##_sure, push_##k##_sure,
  ZYLO_SURE_OPS(ZYLO_SURE_STEPS)
#undef ZYLO_SURE_STEPS
#define ZYLO_TWO_STEPS(k) k, k##_operand, k##_reversed, push_##k,
  ZYLO_TWO_OPERAND_OPS(ZYLO_TWO_STEPS)
#undef ZYLO_TWO_STEPS
  end,       // the code 0: the result is r1
  end_owing_one,  // the same, where the run owes just the copy to register 10
  past_end,  // position 100 ran without an end: the result is r1
  unknown,   // a code the evaluator does not know: push a copy of r1, result 0
};
inline constexpr int kStepKinds = static_cast<int>(StepKind::unknown) + 1;

constexpr bool ends_the_run(StepKind k) {
  return k == StepKind::end || k == StepKind::end_owing_one || k == StepKind::past_end ||
         k == StepKind::unknown;
}

inline constexpr int kMaxStepCodes = 4;  // a step covers one to four codes

// At most eight registers (3..10) can be owed a copy: register 2 must hold
// its own value, as operations read it.
inline constexpr int kMaxCopiesOwed = 8;
// A step per code, the step past position 100, a settle step at most every
// eight steps, and the clearing of the memories.
inline constexpr int kMaxSteps = 128;

struct PreparedStep {
  const double* a = nullptr;
  const double* b = nullptr;
  double* keep = nullptr;  // where r1 is copied after the step (a scratch value if nowhere)
  // The evaluator's code for `kind`, where it dispatches through label
  // addresses; it fills these in right after the steps are made.
  const void* jump = nullptr;
  StepKind kind = StepKind::end;
  // The copies owed when the run stops here: before a settle step, at the
  // step that ends the run, or after this step's pushes at a domain error.
  std::uint8_t copies_owed = 0;
};

struct PreparedFunction {
  const FunctionSlot* owner = nullptr;  // the slot the addresses point into
  std::uint64_t code_changes = 0;       // the count of the slot's code changes when the steps were made
  std::array<PreparedStep, kMaxSteps> steps{};
};

// Values the steps address that belong to no record of the language.
struct EvaluatorScratch {
  std::array<double, 3> memory{};  // memories 1..3, set to 0 at the start of every run
  double discard = 0;              // the keep target of steps that keep nothing
};

}  // namespace zylo
