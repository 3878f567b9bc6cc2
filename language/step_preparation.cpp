// SPDX-License-Identifier: MIT
// Steps from codes. A step is chosen by the code at its position and the one
// or two codes after it:
//   operand, two-operand op            -> op_operand
//   operand, operand, two-operand op   -> push_op
//   operand, exch, two-operand op      -> op_reversed
//   operand, one-operand op            -> push_op
//   operand                            -> push
//   one-operand op, two-operand op, exch, keep or store -> the same alone
// and a keep or store that follows any of them becomes its keep target.
// Operands are the variables, the recalls of constants, memories and the
// next literal; a literal past entry 99 is an unknown code.
//
// A one-operand step whose operand is known to be finite becomes a sure step;
// code that recalls a memory starts with a step that clears the memories.
//
// Each step also carries the copies of register 10 owed when the run stops
// in it (see prepared_function.hpp); a settle step goes before any step
// whose drop would owe more than kMaxCopiesOwed.
#include "language/step_preparation.hpp"

#include <algorithm>
#include <array>

#include "base/zylo_assert.hpp"
#include "language/token_code.hpp"

namespace zylo {
namespace {

constexpr StepKind one_operand_step(TokenKind k, bool with_push) {
  switch (k) {
#define ZYLO_ONE_CASE(op) \
  case TokenKind::op: return with_push ? StepKind::push_##op : StepKind::op;
    ZYLO_ONE_OPERAND_OPS(ZYLO_ONE_CASE)
#undef ZYLO_ONE_CASE
    default: return StepKind::unknown;
  }
}

enum class TwoForm { alone, operand, reversed, pushes };

constexpr StepKind two_operand_step(TokenKind k, TwoForm form) {
  switch (k) {
#define ZYLO_TWO_CASE(op)                                                \
  case TokenKind::op:                                                    \
    return form == TwoForm::alone     ? StepKind::op                     \
           : form == TwoForm::operand ? StepKind::op##_operand           \
           : form == TwoForm::reversed ? StepKind::op##_reversed         \
                                       : StepKind::push_##op;
    ZYLO_TWO_OPERAND_OPS(ZYLO_TWO_CASE)
#undef ZYLO_TWO_CASE
    default: return StepKind::unknown;
  }
}

constexpr bool is_one_operand(TokenKind k) { return one_operand_step(k, false) != StepKind::unknown; }
constexpr bool is_two_operand(TokenKind k) {
  return two_operand_step(k, TwoForm::alone) != StepKind::unknown;
}

// Every kind the evaluator runs is an operand, an operation, exch, a keep
// target or the end; the rest are unknown codes to it.
static_assert(is_one_operand(TokenKind::sine) && is_one_operand(TokenKind::change_sign));
static_assert(is_two_operand(TokenKind::power) && !is_two_operand(TokenKind::exchange));
static_assert(!is_one_operand(TokenKind::open_paren) && !is_two_operand(TokenKind::close_paren));

struct Cursor {
  FunctionMachine& machine;
  FunctionSlot& slot;
  int position;  // next code position to take, 1..101
  int literals;  // codes 29 taken before position

  TokenCode code_at(int p) const { return p <= kCodePositions ? slot.function[p] : TokenCode{0}; }
  TokenKind kind_at(int p) const { return p <= kCodePositions ? kind_of(code_at(p)) : TokenKind::end; }

  // The address an operand code pushes, or nullptr. `literal` is the number
  // of the literal a code 29 there would push.
  const double* operand_at(int p, int literal) const {
    if (p > kCodePositions) return nullptr;
    const TokenCode c = code_at(p);
    switch (kind_of(c)) {
      case TokenKind::push_x: return &machine.vars.x;
      case TokenKind::push_y: return &machine.vars.y;
      case TokenKind::push_t: return &machine.vars.t;
      case TokenKind::push_u: return &machine.vars.u;
      case TokenKind::push_v: return &machine.vars.v;
      case TokenKind::recall_entry: return &slot.constants.entry[c - code::recall_base];
      case TokenKind::recall_1: return &machine.scratch.memory[0];
      case TokenKind::recall_2: return &machine.scratch.memory[1];
      case TokenKind::recall_3: return &machine.scratch.memory[2];
      case TokenKind::next_literal:
        return literal <= kConstantEntries ? &slot.constants.entry[literal] : nullptr;
      default: return nullptr;
    }
  }
  int literal_count_at(int p) const { return kind_at(p) == TokenKind::next_literal ? 1 : 0; }

  // The address a keep or store code writes, or nullptr.
  double* keep_target_at(int p) const {
    const TokenCode c = code_at(p);
    switch (kind_at(p)) {
      case TokenKind::keep_entry: return &slot.constants.entry[c - code::keep_base];
      case TokenKind::store_1: return &machine.scratch.memory[0];
      case TokenKind::store_2: return &machine.scratch.memory[1];
      case TokenKind::store_3: return &machine.scratch.memory[2];
      default: return nullptr;
    }
  }
};

// The step for the codes from cur.position on; returns how many codes it covers.
int choose_step(const Cursor& cur, PreparedStep& step, int& literals_taken) {
  const int p = cur.position;
  literals_taken = 0;
  step.a = step.b = nullptr;
  if (p > kCodePositions) {
    step.kind = StepKind::past_end;
    return 0;
  }
  const TokenKind k = cur.kind_at(p);
  if (const double* a = cur.operand_at(p, cur.literals + 1)) {
    step.a = a;
    literals_taken = cur.literal_count_at(p);
    const TokenKind next = cur.kind_at(p + 1);
    if (is_two_operand(next)) {
      step.kind = two_operand_step(next, TwoForm::operand);
      return 2;
    }
    if (is_one_operand(next)) {
      step.kind = one_operand_step(next, true);
      return 2;
    }
    if (next == TokenKind::exchange && is_two_operand(cur.kind_at(p + 2))) {
      step.kind = two_operand_step(cur.kind_at(p + 2), TwoForm::reversed);
      return 3;
    }
    const double* b = cur.operand_at(p + 1, cur.literals + literals_taken + 1);
    if (b && is_two_operand(cur.kind_at(p + 2))) {
      step.b = b;
      literals_taken += cur.literal_count_at(p + 1);
      step.kind = two_operand_step(cur.kind_at(p + 2), TwoForm::pushes);
      return 3;
    }
    step.kind = StepKind::push;
    return 1;
  }
  if (is_one_operand(k)) step.kind = one_operand_step(k, false);
  else if (is_two_operand(k)) step.kind = two_operand_step(k, TwoForm::alone);
  else if (k == TokenKind::exchange) step.kind = StepKind::exchange;
  else if (cur.keep_target_at(p)) step.kind = StepKind::keep;
  else if (k == TokenKind::end) step.kind = StepKind::end;
  else step.kind = StepKind::unknown;
  return 1;
}

// How a step moves the stack: the pushes before its operation, then at
// most one drop.
struct StackMoves {
  int pushes;
  int drops;
};

constexpr StackMoves stack_moves(StepKind k) {
  switch (k) {
    case StepKind::push:
    case StepKind::unknown: return {1, 0};
#define ZYLO_ONE_MOVES(op) \
  case StepKind::op: return {0, 0}; \
  case StepKind::push_##op: return {1, 0};
    ZYLO_ONE_OPERAND_OPS(ZYLO_ONE_MOVES)
#undef ZYLO_ONE_MOVES
#define ZYLO_SURE_MOVES(op) \
  case StepKind::op##_sure: return {0, 0}; \
  case StepKind::push_##op##_sure: return {1, 0};
    ZYLO_SURE_OPS(ZYLO_SURE_MOVES)
#undef ZYLO_SURE_MOVES
#define ZYLO_TWO_MOVES(op)                        \
  case StepKind::op: return {0, 1};               \
  case StepKind::op##_operand:                    \
  case StepKind::op##_reversed: return {1, 1};    \
  case StepKind::push_##op: return {2, 1};
    ZYLO_TWO_OPERAND_OPS(ZYLO_TWO_MOVES)
#undef ZYLO_TWO_MOVES
    default: return {0, 0};  // exchange, keep, settle and the ends
  }
}

// The copies owed after `pushes` pushes: each push moves the owed ones
// further down, and the deepest falls out of the window.
constexpr int owed_after_pushes(int owed, int pushes) { return owed > pushes ? owed - pushes : 0; }

// The step's copies owed (at a stop within it) and the count after it, with
// a settle step written first where that count would be too high.
// An exchange writes register 2, so register 2 may not be the one whose value
// the owed registers wait for: with kMaxCopiesOwed owed it is.
bool needs_settle(StepKind kind, StackMoves moves, int owed) {
  const int owed_before = owed_after_pushes(owed, moves.pushes);
  if (kind == StepKind::exchange) return owed_before >= kMaxCopiesOwed;
  return owed_before + moves.drops > kMaxCopiesOwed;
}

PreparedStep* account_for_moves(PreparedStep* step, int& owed, FunctionMachine& machine) {
  const StackMoves moves = stack_moves(step->kind);
  if (needs_settle(step->kind, moves, owed)) {
    step[1] = step[0];
    step->kind = StepKind::settle;
    step->a = step->b = nullptr;
    step->keep = &machine.scratch.discard;
    step->copies_owed = static_cast<std::uint8_t>(owed);
    ++step;
    owed = 0;
  }
  owed = owed_after_pushes(owed, moves.pushes);
  ZYLO_ASSERT(owed >= 0 && owed <= kMaxCopiesOwed);
  step->copies_owed = static_cast<std::uint8_t>(owed);
  owed += moves.drops;
  return step;
}

// What a run knows to be finite at a step: register 1 once an operation has
// made it (a value that is not finite takes the domain-error exit), and the
// cells that steps earlier in the same run kept such a value in. Values that
// were there when the run began, variables included, are not known.
struct KnownFinite {
  bool acc = false;
  std::array<const double*, kMaxSteps> cells{};
  int count = 0;

  bool holds(const double* cell) const {
    return std::find(cells.begin(), cells.begin() + count, cell) != cells.begin() + count;
  }
  void keep_in(const double* cell) {
    const auto end = cells.begin() + count;
    count = static_cast<int>(std::remove(cells.begin(), end, cell) - cells.begin());
    if (acc) cells[static_cast<std::size_t>(count++)] = cell;
  }
};

enum class StepClass { other, push, exchange, one_alone, one_pushed, two };

constexpr StepClass step_class(StepKind k) {
  switch (k) {
    case StepKind::push: return StepClass::push;
    case StepKind::exchange: return StepClass::exchange;
#define ZYLO_ONE_CLASS(op) \
  case StepKind::op: return StepClass::one_alone; \
  case StepKind::push_##op: return StepClass::one_pushed;
    ZYLO_ONE_OPERAND_OPS(ZYLO_ONE_CLASS)
#undef ZYLO_ONE_CLASS
#define ZYLO_TWO_CLASS(op) \
  case StepKind::op:                         \
  case StepKind::op##_operand:               \
  case StepKind::op##_reversed:              \
  case StepKind::push_##op: return StepClass::two;
    ZYLO_TWO_OPERAND_OPS(ZYLO_TWO_CLASS)
#undef ZYLO_TWO_CLASS
    default: return StepClass::other;  // keep, settle and the ends leave register 1 as it is
  }
}

constexpr StepKind sure_step(StepKind k) {
  switch (k) {
#define ZYLO_SURE_CASE(op)                           \
  case StepKind::op: return StepKind::op##_sure; \
  case StepKind::push_##op: return StepKind::push_##op##_sure;
    ZYLO_SURE_OPS(ZYLO_SURE_CASE)
#undef ZYLO_SURE_CASE
    default: return k;
  }
}

// Turns a one-operand step into a sure one where its operand is known to be
// finite, and follows what the step leaves known.
void follow_finite(PreparedStep& step, KnownFinite& known, const FunctionMachine& machine) {
  switch (step_class(step.kind)) {
    case StepClass::push: known.acc = known.holds(step.a); break;
    case StepClass::exchange: known.acc = false; break;
    case StepClass::one_alone:
      if (known.acc) step.kind = sure_step(step.kind);
      known.acc = true;
      break;
    case StepClass::one_pushed:
      if (known.holds(step.a)) step.kind = sure_step(step.kind);
      known.acc = true;
      break;
    case StepClass::two: known.acc = true; break;
    case StepClass::other: break;
  }
  if (step.keep != &machine.scratch.discard) known.keep_in(step.keep);
}

bool reads_memory(const FunctionMachine& machine, const PreparedStep& step) {
  for (const double& memory : machine.scratch.memory)
    if (step.a == &memory || step.b == &memory) return true;
  return false;
}

}  // namespace

void prepare_all_steps(FunctionMachine& machine, FunctionSlot& slot) noexcept {
  Cursor cur{machine, slot, 1, 0};
  KnownFinite known;
  int owed = 0;
  bool recalls_memory = false;
  PreparedStep* const first = slot.prepared.steps.data();
  PreparedStep* step = first;
  for (;; ++step) {
    int literals_taken = 0;
    int count = choose_step(cur, *step, literals_taken);
    step->keep = &machine.scratch.discard;
    if (!ends_the_run(step->kind)) {
      if (step->kind == StepKind::keep) {
        step->keep = cur.keep_target_at(cur.position);
      } else if (cur.position + count <= kCodePositions) {
        if (double* target = cur.keep_target_at(cur.position + count)) {
          step->keep = target;
          ++count;
        }
      }
    }
    follow_finite(*step, known, machine);
    step = account_for_moves(step, owed, machine);
    if (reads_memory(machine, *step)) recalls_memory = true;
    if (ends_the_run(step->kind)) {
      // Most runs end owing one copy: their end makes it without a loop.
      if (step->kind == StepKind::end && step->copies_owed == 1) step->kind = StepKind::end_owing_one;
      break;
    }
    cur.position += count;
    cur.literals += literals_taken;
    // Room for this step's successor, a settle step before it and the clearing of the memories.
    ZYLO_ASSERT(step - first + 3 < kMaxSteps);
  }
  // A run of code that recalls a memory starts with memories 1..3 at 0.
  if (recalls_memory) {
    std::copy_backward(first, step + 1, step + 2);
    *first = PreparedStep{};
    first->kind = StepKind::clear_memories;
    first->keep = &machine.scratch.discard;
  }
  slot.prepared.code_changes = slot.function.changes();
  slot.prepared.owner = &slot;
}

}  // namespace zylo
