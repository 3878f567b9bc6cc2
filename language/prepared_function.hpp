#pragma once
// The evaluator's working form of a slot's code: the same codes grouped into
// steps, so that one dispatch runs an operand push together with the
// operation that uses it and the keep that follows.
//
// A step covers one to four consecutive code positions and remembers them as
// its guard; before it runs, the evaluator compares the guard with the codes
// now in the slot and prepares the steps again from there when they differ.
// So the codes stay the only truth: whoever writes them needs to tell no one.
// Operands and keep targets are addresses inside the machine that owns the
// slot; a copied slot is prepared afresh when first run in its new place.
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

// What one step does; a and b are its operand addresses.
//   op            r1 := op r1                  (one operand)
//   push_op       push a; op                   (one operand)
//   op            r1 := r2 op r1; drop         (two operands)
//   op_operand    push a; op
//   op_reversed   push a; exch; op
//   push_op       push a; push b; op           (two operands)
// Every step except the last three kinds then copies r1 to its keep target.
enum class StepKind : std::uint8_t {
  push,
  exchange,
  keep,  // only the copy to the keep target
#define ZYLO_ONE_STEPS(k) k, push_##k,
  ZYLO_ONE_OPERAND_OPS(ZYLO_ONE_STEPS)
#undef ZYLO_ONE_STEPS
#define ZYLO_TWO_STEPS(k) k, k##_operand, k##_reversed, push_##k,
  ZYLO_TWO_OPERAND_OPS(ZYLO_TWO_STEPS)
#undef ZYLO_TWO_STEPS
  end,       // the code 0: the result is r1
  past_end,  // position 100 ran without an end: the result is r1
  unknown,   // a code the evaluator does not know: push a copy of r1, result 0
};
inline constexpr int kStepKinds = static_cast<int>(StepKind::unknown) + 1;

inline constexpr int kMaxStepCodes = 4;
inline constexpr int kGuardLast = 97;  // the guard word is read from positions guard_at..guard_at+3

struct PreparedStep {
  std::uint64_t guard_value = 0;  // the covered codes as they stood when prepared
  std::uint64_t guard_mask = 0;   // which 16-bit lanes of the guard word are covered
  const double* a = nullptr;
  const double* b = nullptr;
  double* keep = nullptr;  // where r1 is copied after the step (a scratch value if nowhere)
  StepKind kind = StepKind::end;
  std::uint8_t position = 1;         // first code position covered, 1..101
  std::uint8_t guard_at = 1;         // min(position, kGuardLast)
  std::uint8_t literals_before = 0;  // codes 29 before position
};

struct PreparedFunction {
  const FunctionSlot* owner = nullptr;  // the slot the addresses point into
  std::array<PreparedStep, 101> steps{};
};

// Values the steps address that belong to no record of the language.
struct EvaluatorScratch {
  std::array<double, 3> memory{};  // memories 1..3, set to 0 at the start of every run
  double discard = 0;              // the keep target of steps that keep nothing
};

}  // namespace zylo
