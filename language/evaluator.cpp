// SPDX-License-Identifier: MIT
// The evaluator: one flat dispatch loop over the prepared steps of a slot
// (see prepared_function.hpp); each step does what its codes do, in order.
//
// Register 1 is kept in a local value, acc, so that a chain of operations
// runs through a machine register. Registers 2..10 are used where they lie,
// in the window of the stack's cells (function_machine.hpp), through a
// pointer, so a push or a drop moves the pointer instead of shifting values:
//   register 1 is acc (its cell, top[-1], is written when the run ends),
//   register i (2..10) is top[i - 2].
//   push v:  --top; top[0] = acc; acc = v.   The old register 10 falls out of the window.
//   drop:    ++top.
// A drop should also copy register 10 one cell further (it keeps its value);
// the steps owe those copies and make them when the run stops or settles
// (prepared_function.hpp), as a copy made at every drop waits on the store
// the step before made.
// A run executes at most 100 codes, each moving the window by at most one
// cell, so a window that starts between kLowestTop and kHighestTop never
// leaves the cells; a run that would start outside first moves it home.
//
// Every value that enters acc from an operation is finite: a result that is
// not takes the domain-error exit before anything is changed. The sure steps
// rely on it (prepared_function.hpp).
#include "language/evaluator.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "base/zylo_assert.hpp"
#include "language/cube_root.hpp"
#include "language/step_preparation.hpp"
#include "language/token_code.hpp"

namespace zylo {
namespace {

struct RunStack {
  double acc;   // register 1
  double* top;  // registers 2..10 are top[0..8]

  explicit RunStack(EvaluatorStack& stack) {
    if (stack.top < EvaluatorStack::kLowestTop || stack.top > EvaluatorStack::kHighestTop)
      move_home(stack);
    ZYLO_ASSERT(stack.top >= EvaluatorStack::kLowestTop && stack.top <= EvaluatorStack::kHighestTop);
    top = &stack.cell[static_cast<std::size_t>(stack.top) + 1];
    acc = top[-1];
  }
  static void move_home(EvaluatorStack& stack) {
    std::memmove(&stack.cell[EvaluatorStack::kHome], &stack.cell[static_cast<std::size_t>(stack.top)],
                 EvaluatorStack::kRegisters * sizeof(double));
    stack.top = EvaluatorStack::kHome;
  }
  // Writes register 1 back into its cell and remembers where the window is.
  void store(EvaluatorStack& stack) const {
    top[-1] = acc;
    stack.top = static_cast<int>(top - 1 - stack.cell.data());
    // No run moves the window out of the cells, nor touches the cell past it outside them.
    ZYLO_ASSERT(stack.top >= 0 && stack.top + EvaluatorStack::kRegisters < EvaluatorStack::kCells);
  }
  void push(double v) {
    --top;
    top[0] = acc;
    acc = v;
  }
  // r1 := v, then drop.
  void replace_two(double v) {
    ++top;
    acc = v;
  }
  // push a; r1 := v (from r2 and r1); drop. Registers 2..10 stay (10 owes a copy).
  void push_and_replace_two(double v) { acc = v; }
  // Registers 11-owed..10 take the value of register 10-owed.
  void settle(int owed) {
    ZYLO_ASSERT(owed >= 0 && owed <= kMaxCopiesOwed);
    if (owed == 0) return;
    const double deepest = top[8 - owed];
    for (int i = 9 - owed; i <= 8; ++i) top[i] = deepest;
  }
  void exchange() {
    const double r1 = acc;
    acc = top[0];
    top[0] = r1;
  }
};

// Whether v is a finite number: v - v is 0 for one and NaN for anything
// else. Fewer instructions than a test of the magnitude, and no constants.
inline bool is_finite(double v) {
  const double zero_if_finite = v - v;
  return zero_if_finite == zero_if_finite;
}

// The value of a one-operand operation, unchecked.
template <TokenKind K>
inline double one_value(double r1) {
  if constexpr (K == TokenKind::sine) return std::sin(r1);
  else if constexpr (K == TokenKind::cosine) return std::cos(r1);
  else if constexpr (K == TokenKind::tangent) return std::tan(r1);
  else if constexpr (K == TokenKind::arc_tangent) return std::atan(r1);
  else if constexpr (K == TokenKind::square) return r1 * r1;
  else if constexpr (K == TokenKind::cube) return r1 * r1 * r1;
  else if constexpr (K == TokenKind::cube_root) return cube_root(r1);  // correctly rounded, real also below 0
  else if constexpr (K == TokenKind::absolute) return std::fabs(r1);
  else if constexpr (K == TokenKind::sign) return static_cast<double>((r1 > 0) - (r1 < 0));
  else if constexpr (K == TokenKind::integer) return std::floor(r1);
  else if constexpr (K == TokenKind::exponential) return std::exp(r1);
  else if constexpr (K == TokenKind::change_sign) return -r1;
  else if constexpr (K == TokenKind::square_root) return std::sqrt(r1);
  else if constexpr (K == TokenKind::natural_log) return std::log(r1);
  else if constexpr (K == TokenKind::common_log) return std::log10(r1);
}

// One-operand operations: false where undefined or not finite.
template <TokenKind K>
inline bool one_operand(double r1, double& out) {
  if constexpr (K == TokenKind::sine || K == TokenKind::cosine || K == TokenKind::tangent) {
    // Finite exactly for a finite operand: checked before the call, nothing
    // has to wait for the library.
    if (!is_finite(r1)) return false;
    out = one_value<K>(r1);
    return true;
  } else {
    if constexpr (K == TokenKind::square_root) {
      if (r1 < 0) return false;
    } else if constexpr (K == TokenKind::natural_log || K == TokenKind::common_log) {
      if (r1 <= 0) return false;
    }
    out = one_value<K>(r1);
    return is_finite(out);
  }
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
  return is_finite(out);
}

// The steps were made for this slot from the codes now in it.
inline bool steps_match_codes(const FunctionSlot& slot) {
  return slot.prepared.owner == &slot && slot.prepared.code_changes == slot.function.changes();
}

// The dispatch, as in Lua's interpreter: a plain switch, or with GNU
// compilers a table of label addresses, so that every case ends in a jump of
// its own to the next step (the branch predictor learns each one separately).
// vmbreak ends a case.
// Define ZYLO_PLAIN_SWITCH to build the plain switch with any compiler.
#if defined(__GNUC__) && !defined(ZYLO_PLAIN_SWITCH)
#define ZYLO_STEP_TABLE 1
// Each step holds its own label address, so a dispatch is one load and a jump.
#define vmdispatch(k) goto* step->jump;
#define vmcase(l) L_##l:
#define vmbreak          \
  *step->keep = st.acc;  \
  ++step;                \
  vmdispatch(step->kind)
#else
#define vmdispatch(k) switch (k)
#define vmcase(l) case StepKind::l:
#define vmbreak break
#endif

}  // namespace

#if ZYLO_STEP_TABLE
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"  // label addresses and computed goto
#endif

double evaluate_function(FunctionMachine& machine, int slot) noexcept {
  if (slot < 1 || slot > kSlotCount) return 0;
  FunctionSlot& fs = machine.slots[slot];
  const bool stale = !steps_match_codes(fs);
  if (stale) prepare_all_steps(machine, fs);

#if ZYLO_STEP_TABLE
  // In StepKind order; the names the macros make are listed beside StepKind
  // (prepared_function.hpp).
  static const void* const kStepLabels[] = {
      &&L_push, &&L_exchange, &&L_keep, &&L_settle, &&L_clear_memories,
#define ZYLO_ONE_LABELS(op) &&L_##op, &&L_push_##op,
      ZYLO_ONE_OPERAND_OPS(ZYLO_ONE_LABELS)
#undef ZYLO_ONE_LABELS
#define ZYLO_SURE_LABELS(op) &&L_##op##_sure, &&L_push_##op##_sure,
      ZYLO_SURE_OPS(ZYLO_SURE_LABELS)
#undef ZYLO_SURE_LABELS
#define ZYLO_TWO_LABELS(op) &&L_##op, &&L_##op##_operand, &&L_##op##_reversed, &&L_push_##op,
      ZYLO_TWO_OPERAND_OPS(ZYLO_TWO_LABELS)
#undef ZYLO_TWO_LABELS
      &&L_end, &&L_end_owing_one, &&L_past_end, &&L_unknown,
  };
  static_assert(std::size(kStepLabels) == kStepKinds);
  // Fresh steps get the labels of their kinds, up to the one that ends the run.
  if (stale) {
    for (PreparedStep& s : fs.prepared.steps) {
      s.jump = kStepLabels[static_cast<int>(s.kind)];
      if (ends_the_run(s.kind)) break;
    }
  }
#endif

  RunStack st(machine.stack);
  double result;
  double v;  // the value of an operation; committed only when defined

  PreparedStep* step = fs.prepared.steps.data();
  for (;; ++step) {
    vmdispatch(step->kind) {
      vmcase(push) {
        st.push(*step->a);
        vmbreak;
      }
      vmcase(exchange) {
        st.exchange();
        vmbreak;
      }
      vmcase(keep) {
        vmbreak;
      }
      vmcase(settle) {
        ZYLO_ASSERT(step - fs.prepared.steps.data() < kMaxSteps);
        st.settle(step->copies_owed);
        vmbreak;
      }
      vmcase(clear_memories) {
        machine.scratch.memory = {0, 0, 0};
        vmbreak;
      }

#define ZYLO_ONE_OPERAND_CASES(op)                                            \
  vmcase(op) {                                                                \
    if (!one_operand<TokenKind::op>(st.acc, v)) goto domain_error;            \
    st.acc = v;                                                               \
    vmbreak;                                                                  \
  }                                                                           \
  vmcase(push_##op) {                                                         \
    st.push(*step->a);  /* first, so no register has to live across a call */ \
    if (!one_operand<TokenKind::op>(st.acc, v)) goto domain_error;            \
    st.acc = v;                                                               \
    vmbreak;                                                                  \
  }
      ZYLO_ONE_OPERAND_OPS(ZYLO_ONE_OPERAND_CASES)
#undef ZYLO_ONE_OPERAND_CASES

#define ZYLO_SURE_CASES(op)                              \
  vmcase(op##_sure) {                                    \
    st.acc = one_value<TokenKind::op>(st.acc);           \
    vmbreak;                                             \
  }                                                      \
  vmcase(push_##op##_sure) {                             \
    st.push(*step->a);                                   \
    st.acc = one_value<TokenKind::op>(st.acc);           \
    vmbreak;                                             \
  }
      ZYLO_SURE_OPS(ZYLO_SURE_CASES)
#undef ZYLO_SURE_CASES

#define ZYLO_TWO_OPERAND_CASES(op)                                            \
  vmcase(op) {                                                                \
    if (!two_operand<TokenKind::op>(st.top[0], st.acc, v)) goto domain_error; \
    st.replace_two(v);                                                        \
    vmbreak;                                                                  \
  }                                                                           \
  vmcase(op##_operand) {                                                      \
    if (!two_operand<TokenKind::op>(st.acc, *step->a, v)) {                   \
      st.push(*step->a);                                                      \
      goto domain_error;                                                      \
    }                                                                         \
    st.push_and_replace_two(v);                                               \
    vmbreak;                                                                  \
  }                                                                           \
  vmcase(op##_reversed) {                                                     \
    if (!two_operand<TokenKind::op>(*step->a, st.acc, v)) {                   \
      st.push(*step->a);                                                      \
      st.exchange();                                                          \
      goto domain_error;                                                      \
    }                                                                         \
    st.push_and_replace_two(v);                                               \
    vmbreak;                                                                  \
  }                                                                           \
  vmcase(push_##op) {                                                         \
    st.push(*step->a);                                                        \
    if (!two_operand<TokenKind::op>(st.acc, *step->b, v)) {                   \
      st.push(*step->b);                                                      \
      goto domain_error;                                                      \
    }                                                                         \
    st.acc = v;                                                               \
    vmbreak;                                                                  \
  }
      ZYLO_TWO_OPERAND_OPS(ZYLO_TWO_OPERAND_CASES)
#undef ZYLO_TWO_OPERAND_CASES

      vmcase(end) {
        result = st.acc;
        goto finished;
      }
      vmcase(end_owing_one) {
        ZYLO_ASSERT(step->copies_owed == 1);
        st.top[8] = st.top[7];
        st.store(machine.stack);
        return st.acc;
      }
      vmcase(past_end) {
        result = st.acc;
        goto finished;
      }
      vmcase(unknown) {
        st.push(st.acc);
        result = 0;
        goto finished;
      }
    }
    *step->keep = st.acc;
  }

finished:
  ZYLO_ASSERT(step - fs.prepared.steps.data() < kMaxSteps && ends_the_run(step->kind));
  st.settle(step->copies_owed);
  st.store(machine.stack);
  return result;

domain_error:
  st.settle(step->copies_owed);
  st.store(machine.stack);
  machine.point_valid = 0;
  return machine.undefined_floor - 1;
}

#if ZYLO_STEP_TABLE
#pragma GCC diagnostic pop
#endif

}  // namespace zylo
