// The evaluator: one flat dispatch loop over the prepared steps of a slot
// (see prepared_function.hpp); each step does what its codes do, in order.
//
// Register 1 is kept in a local value, acc, so that a chain of operations
// runs through a machine register. Registers 2..10 live in a window of a
// local array, so a push or a drop moves a pointer instead of shifting values:
//   register 1 is acc, register i (2..10) is top[i - 2];
//   cells top[0..8] are always initialised.
//   push v:  --top; top[0] = acc; acc = v.   The old register 10 falls out of the window.
//   drop:    top[9] = top[8]; ++top.         Register 10 keeps its value.
// A run executes at most 100 codes, each moving the window by at most one
// cell, so a window that starts kWindowStart cells in never leaves the array.
// The stack record is copied in at the start and out at every exit.
//
// Every value that enters acc from an operation is finite: a result that is
// not takes the domain-error exit before anything is changed.
#include "language/evaluator.hpp"

#include <cmath>
#include <cstring>

#include "language/step_preparation.hpp"
#include "language/token_code.hpp"

namespace zylo {
namespace {

constexpr int kRegisters = 10;
constexpr int kWindowStart = kCodePositions;                       // room for 100 pushes
constexpr int kCells = kWindowStart + kCodePositions + kRegisters;  // room for 100 drops

static_assert(sizeof(EvaluatorStack::reg) == (kRegisters + 1) * sizeof(double));

struct RunStack {
  double acc;   // register 1
  double* top;  // registers 2..10 are top[0..8]

  void load(const EvaluatorStack& stack) {
    acc = stack.reg[1];
    std::memcpy(top, &stack.reg[2], (kRegisters - 1) * sizeof(double));
  }
  void store(EvaluatorStack& stack) const {
    stack.reg[1] = acc;
    std::memcpy(&stack.reg[2], top, (kRegisters - 1) * sizeof(double));
  }
  void push(double v) {
    --top;
    top[0] = acc;
    acc = v;
  }
  // r1 := v, then drop.
  void replace_two(double v) {
    top[9] = top[8];
    ++top;
    acc = v;
  }
  // push a; r1 := v (from r2 and r1); drop. Registers 2..9 stay, 10 takes 9.
  void push_and_replace_two(double v) {
    top[8] = top[7];
    acc = v;
  }
  // push a; push b; r1 := v (from r2 and r1); drop.
  void push_two_and_replace_two(double v) {
    --top;
    top[0] = acc;
    top[8] = top[7];
    acc = v;
  }
  void exchange() {
    const double r1 = acc;
    acc = top[0];
    top[0] = r1;
  }
};

// One-operand operations: false where undefined or not finite.
template <TokenKind K>
inline bool one_operand(double r1, double& out) {
  if constexpr (K == TokenKind::sine) out = std::sin(r1);
  else if constexpr (K == TokenKind::cosine) out = std::cos(r1);
  else if constexpr (K == TokenKind::tangent) out = std::tan(r1);
  else if constexpr (K == TokenKind::arc_tangent) out = std::atan(r1);
  else if constexpr (K == TokenKind::square) out = r1 * r1;
  else if constexpr (K == TokenKind::cube) out = r1 * r1 * r1;
  else if constexpr (K == TokenKind::cube_root) out = std::cbrt(r1);  // real cube root, also below 0
  else if constexpr (K == TokenKind::absolute) out = std::fabs(r1);
  else if constexpr (K == TokenKind::sign) out = static_cast<double>((r1 > 0) - (r1 < 0));
  else if constexpr (K == TokenKind::integer) out = std::floor(r1);
  else if constexpr (K == TokenKind::exponential) out = std::exp(r1);
  else if constexpr (K == TokenKind::change_sign) out = -r1;
  else if constexpr (K == TokenKind::square_root) {
    if (r1 < 0) return false;
    out = std::sqrt(r1);
  } else if constexpr (K == TokenKind::natural_log) {
    if (r1 <= 0) return false;
    out = std::log(r1);
  } else if constexpr (K == TokenKind::common_log) {
    if (r1 <= 0) return false;
    out = std::log10(r1);
  }
  return std::isfinite(out);
}

// Two-operand operations, r2 op r1: false where undefined or not finite.
template <TokenKind K>
inline bool two_operand(double r2, double r1, double& out) {
  if constexpr (K == TokenKind::plus) out = r2 + r1;
  else if constexpr (K == TokenKind::minus) out = r2 - r1;
  else if constexpr (K == TokenKind::times) out = r2 * r1;
  else if constexpr (K == TokenKind::divide) {
    if (r1 == 0) return false;
    out = r2 / r1;
  } else if constexpr (K == TokenKind::power) {
    // Any exponent for a positive base, a whole one for any base.
    if (r1 == 2) {
      out = r2 * r2;  // the common square, exact and without a call
    } else {
      if (r2 < 0 && std::floor(r1) != r1) return false;
      out = std::pow(r2, r1);
    }
  }
  return std::isfinite(out);
}

// The step still stands for the codes now in the slot.
inline bool guard_holds(const PreparedStep& step, const TokenCode* code) {
  std::uint64_t word;
  std::memcpy(&word, code + step.guard_at, sizeof word);
  return (word & step.guard_mask) == step.guard_value;
}

}  // namespace

double evaluate_function(FunctionMachine& machine, int slot) noexcept {
  if (slot < 1 || slot > kSlotCount) return 0;
  FunctionSlot& fs = machine.slots[slot];
  if (fs.prepared.owner != &fs) prepare_all_steps(machine, fs);
  const TokenCode* const code = fs.function.code.data();

  double cells[kCells];
  RunStack st{0, cells + kWindowStart};
  st.load(machine.stack);
  machine.scratch.memory = {0, 0, 0};
  double result;

  PreparedStep* step = fs.prepared.steps.data();
  for (;; ++step) {
    if (!guard_holds(*step, code)) prepare_steps(machine, fs, *step);  // the codes were rewritten
    double v;  // the value of an operation; committed only when defined
    switch (step->kind) {
      case StepKind::push: st.push(*step->a); break;
      case StepKind::exchange: st.exchange(); break;
      case StepKind::keep: break;

#define ZYLO_ONE_OPERAND_CASES(op)                                            \
  case StepKind::op:                                                          \
    if (!one_operand<TokenKind::op>(st.acc, v)) goto domain_error;            \
    st.acc = v;                                                               \
    break;                                                                    \
  case StepKind::push_##op:                                                   \
    if (!one_operand<TokenKind::op>(*step->a, v)) {                           \
      st.push(*step->a);                                                      \
      goto domain_error;                                                      \
    }                                                                         \
    st.push(v);                                                               \
    break;
      ZYLO_ONE_OPERAND_OPS(ZYLO_ONE_OPERAND_CASES)
#undef ZYLO_ONE_OPERAND_CASES

#define ZYLO_TWO_OPERAND_CASES(op)                                            \
  case StepKind::op:                                                          \
    if (!two_operand<TokenKind::op>(st.top[0], st.acc, v)) goto domain_error; \
    st.replace_two(v);                                                        \
    break;                                                                    \
  case StepKind::op##_operand:                                                \
    if (!two_operand<TokenKind::op>(st.acc, *step->a, v)) {                   \
      st.push(*step->a);                                                      \
      goto domain_error;                                                      \
    }                                                                         \
    st.push_and_replace_two(v);                                               \
    break;                                                                    \
  case StepKind::op##_reversed:                                               \
    if (!two_operand<TokenKind::op>(*step->a, st.acc, v)) {                   \
      st.push(*step->a);                                                      \
      st.exchange();                                                          \
      goto domain_error;                                                      \
    }                                                                         \
    st.push_and_replace_two(v);                                               \
    break;                                                                    \
  case StepKind::push_##op:                                                   \
    if (!two_operand<TokenKind::op>(*step->a, *step->b, v)) {                 \
      st.push(*step->a);                                                      \
      st.push(*step->b);                                                      \
      goto domain_error;                                                      \
    }                                                                         \
    st.push_two_and_replace_two(v);                                           \
    break;
      ZYLO_TWO_OPERAND_OPS(ZYLO_TWO_OPERAND_CASES)
#undef ZYLO_TWO_OPERAND_CASES

      case StepKind::end:
      case StepKind::past_end:
        result = st.acc;
        goto finished;
      case StepKind::unknown:
        st.push(st.acc);
        result = 0;
        goto finished;
    }
    *step->keep = st.acc;
  }

finished:
  st.store(machine.stack);
  return result;

domain_error:
  st.store(machine.stack);
  machine.point_valid = 0;
  return machine.undefined_floor - 1;
}

}  // namespace zylo
