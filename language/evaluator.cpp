// The evaluator: one flat dispatch loop over the codes of a slot.
//
// The ten registers live in a window of a local array during a run, so a
// push or a drop moves a pointer instead of shifting ten values:
//   register i is top[i - 1]; cells top[0..9] are always initialised.
//   push v:  --top; top[0] = v.          The old register 10 falls out of the window.
//   drop:    top[10] = top[9]; ++top.    Register 10 keeps its value.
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

static_assert(sizeof(EvaluatorStack::reg) == (kRegisters + 1) * sizeof(double));

inline bool finite(double v) { return std::isfinite(v); }

inline void push(double*& top, double v) {
  --top;
  top[0] = v;
}

// r1 := v, then drop.
inline void replace_two(double*& top, double v) {
  top[10] = top[9];
  ++top;
  top[0] = v;
}

// The power operation of "^": any exponent for a positive base, a whole one
// for any base. Returns false where it is undefined.
inline bool power_of(double base, double exponent, double& result) {
  if (base < 0 && std::floor(exponent) != exponent) return false;
  result = exponent == 2 ? base * base : std::pow(base, exponent);
  return finite(result);
}

inline double sign_of(double v) { return static_cast<double>((v > 0) - (v < 0)); }

}  // namespace

double evaluate_function(FunctionMachine& machine, int slot) noexcept {
  if (slot < 1 || slot > kSlotCount) return 0;
  FunctionSlot& fs = machine.slots[slot];
  double* const constant = fs.constants.entry.data();  // entries 1..99
  const FunctionVariables& var = machine.vars;

  double cells[kCells];
  double* top = cells + kWindowStart;
  std::memcpy(top, &machine.stack.reg[1], kRegisters * sizeof(double));
  double memory[3] = {0, 0, 0};
  int literal = 1;  // the entry the next code 29 pushes
  double result = 0;

  const TokenCode* pc = &fs.function.code[1];
  const TokenCode* const past_last = pc + kCodePositions;
  for (; pc != past_last; ++pc) {
    const TokenCode c = *pc;
    double v;  // the new value of a code that can fail; committed only when defined
    switch (kind_of(c)) {
      case TokenKind::end:
        result = top[0];
        goto finished;

      // r1 := f(r1)
      case TokenKind::sine:        v = std::sin(top[0]); goto set_top;
      case TokenKind::cosine:      v = std::cos(top[0]); goto set_top;
      case TokenKind::tangent:     v = std::tan(top[0]); goto set_top;
      case TokenKind::arc_tangent: v = std::atan(top[0]); goto set_top;
      case TokenKind::square:      v = top[0] * top[0]; goto set_top;
      case TokenKind::cube:        v = top[0] * top[0] * top[0]; goto set_top;
      case TokenKind::cube_root:   v = std::cbrt(top[0]); goto set_top;
      case TokenKind::absolute:    top[0] = std::fabs(top[0]); break;
      case TokenKind::sign:        top[0] = sign_of(top[0]); break;
      case TokenKind::integer:     top[0] = std::floor(top[0]); break;
      case TokenKind::exponential: v = std::exp(top[0]); goto set_top;
      case TokenKind::change_sign: top[0] = -top[0]; break;
      case TokenKind::square_root:
        if (top[0] < 0) goto domain_error;
        v = std::sqrt(top[0]);
        goto set_top;
      case TokenKind::natural_log:
        if (top[0] <= 0) goto domain_error;
        v = std::log(top[0]);
        goto set_top;
      case TokenKind::common_log:
        if (top[0] <= 0) goto domain_error;
        v = std::log10(top[0]);
        goto set_top;

      // r1 := r2 op r1, then drop
      case TokenKind::plus:  v = top[1] + top[0]; goto set_pair;
      case TokenKind::minus: v = top[1] - top[0]; goto set_pair;
      case TokenKind::times: v = top[1] * top[0]; goto set_pair;
      case TokenKind::divide:
        if (top[0] == 0) goto domain_error;
        v = top[1] / top[0];
        goto set_pair;
      case TokenKind::power:
        if (!power_of(top[1], top[0], v)) goto domain_error;
        replace_two(top, v);
        break;

      // pushes
      case TokenKind::push_x: v = var.x; goto push_value;
      case TokenKind::push_y: v = var.y; goto push_value;
      case TokenKind::push_t: v = var.t; goto push_value;
      case TokenKind::push_u: v = var.u; goto push_value;
      case TokenKind::push_v: v = var.v; goto push_value;
      case TokenKind::recall_entry: v = constant[c - code::recall_base]; goto push_value;
      case TokenKind::recall_1: push(top, memory[0]); break;
      case TokenKind::recall_2: push(top, memory[1]); break;
      case TokenKind::recall_3: push(top, memory[2]); break;
      case TokenKind::next_literal:
        if (literal > kConstantEntries) goto unknown_code;
        push(top, constant[literal++]);
        break;

      // copies of r1; the stack does not move
      case TokenKind::keep_entry: constant[c - code::keep_base] = top[0]; break;
      case TokenKind::store_1: memory[0] = top[0]; break;
      case TokenKind::store_2: memory[1] = top[0]; break;
      case TokenKind::store_3: memory[2] = top[0]; break;

      case TokenKind::exchange: {
        const double r1 = top[0];
        top[0] = top[1];
        top[1] = r1;
        break;
      }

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
    top[0] = v;
    continue;
  set_pair:
    if (!finite(v)) goto domain_error;
    replace_two(top, v);
    continue;
  push_value:
    if (!finite(v)) goto domain_error;  // a variable the caller left infinite
    push(top, v);
    continue;
  }
  // Position 100 ran without an end: the result is r1.
  result = top[0];

finished:
  std::memcpy(&machine.stack.reg[1], top, kRegisters * sizeof(double));
  return result;

unknown_code:
  push(top, top[0]);
  std::memcpy(&machine.stack.reg[1], top, kRegisters * sizeof(double));
  return 0;

domain_error:
  std::memcpy(&machine.stack.reg[1], top, kRegisters * sizeof(double));
  machine.point_valid = 0;
  return machine.undefined_floor - 1;
}

}  // namespace zylo
