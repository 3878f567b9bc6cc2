// The evaluator: one flat dispatch loop over the codes of a slot.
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
#include "language/evaluator.hpp"

#include <cmath>
#include <cstring>

#include "language/token_code.hpp"

namespace zylo {
namespace {

constexpr int kRegisters = 10;
constexpr int kWindowStart = kCodePositions;                       // room for 100 pushes
constexpr int kCells = kWindowStart + kCodePositions + kRegisters;  // room for 100 drops
constexpr int kMemoryCell = kCells;                                 // memories 1..3 follow the window

static_assert(sizeof(EvaluatorStack::reg) == (kRegisters + 1) * sizeof(double));

inline bool finite(double v) { return std::isfinite(v); }

// The power operation of "^": any exponent for a positive base, a whole one
// for any base. Returns false where it is undefined.
inline bool power_of(double base, double exponent, double& result) {
  if (base < 0 && std::floor(exponent) != exponent) return false;
  result = exponent == 2 ? base * base : std::pow(base, exponent);
  return finite(result);
}

inline double sign_of(double v) { return static_cast<double>((v > 0) - (v < 0)); }

// The stack while a run lasts. Only these four operations move it.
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
};

}  // namespace

double evaluate_function(FunctionMachine& machine, int slot) noexcept {
  if (slot < 1 || slot > kSlotCount) return 0;
  FunctionSlot& fs = machine.slots[slot];
  double* const constant = fs.constants.entry.data();  // entries 1..99
  const FunctionVariables& var = machine.vars;

  // The window, then memories 1..3. Kept in memory on purpose: values held in
  // machine registers would be saved around every call of a maths function.
  double cells[kCells + 3];
  double* const memory = cells + kMemoryCell;
  memory[0] = memory[1] = memory[2] = 0;
  RunStack st{0, cells + kWindowStart};
  st.load(machine.stack);
  int literal = 1;  // the entry the next code 29 pushes
  double result = 0;

  const TokenCode* pc = &fs.function.code[1];
  const TokenCode* const past_last = pc + kCodePositions;
  for (; pc != past_last; ++pc) {
    const TokenCode c = *pc;
    const double r1 = st.acc;
    double v;  // the new value of a code that can fail; committed only when defined
    switch (kind_of(c)) {
      case TokenKind::end:
        result = r1;
        goto finished;

      // r1 := f(r1)
      case TokenKind::sine:        v = std::sin(r1); goto set_top;
      case TokenKind::cosine:      v = std::cos(r1); goto set_top;
      case TokenKind::tangent:     v = std::tan(r1); goto set_top;
      case TokenKind::arc_tangent: v = std::atan(r1); goto set_top;
      case TokenKind::square:      v = r1 * r1; goto set_top;
      case TokenKind::cube:        v = r1 * r1 * r1; goto set_top;
      case TokenKind::cube_root:   v = std::cbrt(r1); goto set_top;
      case TokenKind::absolute:    st.acc = std::fabs(r1); break;
      case TokenKind::sign:        st.acc = sign_of(r1); break;
      case TokenKind::integer:     st.acc = std::floor(r1); break;
      case TokenKind::exponential: v = std::exp(r1); goto set_top;
      case TokenKind::change_sign: st.acc = -r1; break;
      case TokenKind::square_root:
        if (r1 < 0) goto domain_error;
        v = std::sqrt(r1);
        goto set_top;
      case TokenKind::natural_log:
        if (r1 <= 0) goto domain_error;
        v = std::log(r1);
        goto set_top;
      case TokenKind::common_log:
        if (r1 <= 0) goto domain_error;
        v = std::log10(r1);
        goto set_top;

      // r1 := r2 op r1, then drop
      case TokenKind::plus:  v = st.top[0] + r1; goto set_pair;
      case TokenKind::minus: v = st.top[0] - r1; goto set_pair;
      case TokenKind::times: v = st.top[0] * r1; goto set_pair;
      case TokenKind::divide:
        if (r1 == 0) goto domain_error;
        v = st.top[0] / r1;
        goto set_pair;
      case TokenKind::power:
        if (!power_of(st.top[0], r1, v)) goto domain_error;
        st.replace_two(v);
        break;

      // pushes
      case TokenKind::push_x: v = var.x; goto push_value;
      case TokenKind::push_y: v = var.y; goto push_value;
      case TokenKind::push_t: v = var.t; goto push_value;
      case TokenKind::push_u: v = var.u; goto push_value;
      case TokenKind::push_v: v = var.v; goto push_value;
      case TokenKind::recall_entry: v = constant[c - code::recall_base]; goto push_value;
      case TokenKind::recall_1: st.push(memory[0]); break;
      case TokenKind::recall_2: st.push(memory[1]); break;
      case TokenKind::recall_3: st.push(memory[2]); break;
      case TokenKind::next_literal:
        if (literal > kConstantEntries) goto unknown_code;
        st.push(constant[literal++]);
        break;

      // copies of r1; the stack does not move
      case TokenKind::keep_entry: constant[c - code::keep_base] = r1; break;
      case TokenKind::store_1: memory[0] = r1; break;
      case TokenKind::store_2: memory[1] = r1; break;
      case TokenKind::store_3: memory[2] = r1; break;

      case TokenKind::exchange:
        st.acc = st.top[0];
        st.top[0] = r1;
        break;

      // Codes that only the infix reader's working list holds, and codes no
      // row covers: push a copy of r1 and end with 0.
      case TokenKind::open_paren:
      case TokenKind::close_paren:
      case TokenKind::consumed:
      case TokenKind::unknown:
        goto unknown_code;
    }
    continue;

  // Shared tails of the cases above; each checks before it commits, so a
  // failing code leaves the stack as it was.
  set_top:
    if (!finite(v)) goto domain_error;
    st.acc = v;
    continue;
  set_pair:
    if (!finite(v)) goto domain_error;
    st.replace_two(v);
    continue;
  push_value:
    if (!finite(v)) goto domain_error;  // a variable the caller left infinite
    st.push(v);
    continue;
  }
  // Position 100 ran without an end: the result is r1.
  result = st.acc;

finished:
  st.store(machine.stack);
  return result;

unknown_code:
  st.push(st.acc);
  st.store(machine.stack);
  return 0;

domain_error:
  st.store(machine.stack);
  machine.point_valid = 0;
  return machine.undefined_floor - 1;
}

}  // namespace zylo
