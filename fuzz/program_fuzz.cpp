// SPDX-License-Identifier: MIT
// The whole program under a stream of keys decoded from the input: each byte
// is a key, or a macro that types a hostile number, a function text or one
// key many times. Before every key the invariants of the random-key soak are
// checked, and the key before it may have drawn only so many pixels and taken
// only so long; a program that ends is started again on the rest of the input.
// Any broken bound traps, so libFuzzer keeps the input.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_cycle.hpp"
#include "forms/context.hpp"
#include "screen/screen.hpp"
#include "tests/soak/invariants.hpp"

namespace {

// A key that takes longer than this, or draws more pixels, is a fault: the
// largest graph the forms allow draws a few million pixels in well under it.
constexpr auto kKeyTimeBound = std::chrono::seconds(10);
constexpr std::uint64_t kPixelsPerKeyBound = 50'000'000;
// How often the repeat macro types its key: 2 to 95 times.
constexpr int kRepeatBase = 2, kRepeatStep = 3;

using zylo::Key;

// Bytes 0x00-0x1f: the keys that are not typed text, the moves twice as often,
// then Ctrl with the other letters below 'x'.
constexpr std::array<Key, 32> control_keys() {
  std::array<Key, 32> keys = {Key::up,  Key::down, Key::up,  Key::down, Key::left,   Key::right,
                              Key::ret, Key::esc,  Key::backspace, Key::del, Key::ins, Key::tab,
                              Key::ctrl_v, Key::ctrl_g, Key::ctrl_t};
  constexpr std::string_view kOtherLetters = "abcdefjklnopqrsuw";
  for (std::size_t i = 0; i < kOtherLetters.size(); ++i) keys[15 + i] = *zylo::control_key(kOtherLetters[i]);
  return keys;
}
constexpr std::array<Key, 32> kControlKeys = control_keys();

// Bytes 0x80-0x9f: numbers at and past the edges of what the forms and readers take.
const char* const kHostileNumbers[] = {
    "1e308", "-1e308", "1e309", "4.9e-324", "1e-400", "-0", "&hffff", "&h7fff", "&h8000", "&h",
    "9999999999999999", "1.7976931348623157e308", "2147483648", "-2147483649", "1000", "1001",
    "80", "81", "0", ".", "-", "e", "1e", "1e+", "..5", "0.0000001", "-1e-308", "3.4e38", "3.5e38",
    "65536", "-32769", "1d300",
};

// Bytes 0xa0-0xbf: function texts in both notations, sound and broken.
const char* const kFunctionTexts[] = {
    "sin x", "x^x", "1/x", "ln(x)", "sqrt(-x)", "tan x", "exp(x*x*x)", "x y * sin", "u v +",
    "((((((((((x))))))))))", "x^y^t^u^v", "abs sgn int cuberoot arctan x", "log(0)", "exp(1e308)",
    "x exch chs", "x sto 1 rcl 1 *", "(x", "x)", "+", "*x", "2^1e308", "1e308*1e308", "0/0",
    "sin sin sin sin sin sin sin sin sin sin x", "x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x",
    "t*cos t", "u*sin v", "x 1 2 3 4 5 6 7 8 9 10 11", "pi*e", "-(-(-x))", "&h10*x", "x^-1",
};

// The keys of one input, in order.
std::vector<Key> keys_of_input(const std::uint8_t* data, std::size_t size) {
  std::vector<Key> keys;
  auto plain_key = [](std::uint8_t b) { return b < 0x20 ? kControlKeys[b] : zylo::char_key(b); };
  auto type_text = [&keys](std::string_view text) {
    for (char c : text) keys.push_back(zylo::char_key(static_cast<unsigned char>(c)));
  };
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t b = data[i];
    if (b < 0x80 || b >= 0xe0) {
      keys.push_back(plain_key(b));
    } else if (b < 0xa0) {
      type_text(kHostileNumbers[b - 0x80]);
    } else if (b < 0xc0) {
      type_text(kFunctionTexts[b - 0xa0]);
    } else if (i + 1 < size) {
      const Key key = plain_key(data[++i]);
      for (int n = kRepeatBase + (b - 0xc0) * kRepeatStep; n > 0; --n) keys.push_back(key);
    }
  }
  return keys;
}

[[noreturn]] void fail(const std::string& problem, std::size_t key_index) {
  std::fprintf(stderr, "program fuzz: before key %zu: %s\n", key_index, problem.c_str());
  __builtin_trap();
}

class FuzzHost : public zylo::KeyHost {
 public:
  FuzzHost(const std::vector<Key>& keys, std::size_t& next) : keys_(keys), next_(next) {}
  void watch(const zylo::ProgramContext& ctx) { ctx_ = &ctx; }

  void idle(zylo::Screen& s) override {
    if (const std::string problem = zylo::soak::check_invariants(*ctx_); !problem.empty()) fail(problem, next_);
    if (s.pixels_drawn - pixels_at_key_ > kPixelsPerKeyBound) fail("the last key drew too many pixels", next_);
    const auto now = std::chrono::steady_clock::now();
    if (handed_any_ && now - key_handed_at_ > kKeyTimeBound) fail("the last key took too long", next_);
    if (next_ >= keys_.size()) throw zylo::ProgramStopped{};
    s.keys.push_back(keys_[next_++]);
    pixels_at_key_ = s.pixels_drawn;
    key_handed_at_ = now;
    handed_any_ = true;
  }

 private:
  const std::vector<Key>& keys_;
  std::size_t& next_;
  const zylo::ProgramContext* ctx_ = nullptr;
  std::uint64_t pixels_at_key_ = 0;
  std::chrono::steady_clock::time_point key_handed_at_;
  bool handed_any_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<Key> keys = keys_of_input(data, size);
  std::size_t next = 0;
  // Every program run reads at least one key, so the restarts end with the keys.
  while (next < keys.size()) {
    auto ctx = std::make_unique<zylo::ProgramContext>();
    FuzzHost host(keys, next);
    host.watch(*ctx);
    ctx->screen.host = &host;
    try {
      zylo::run_program(*ctx);
    } catch (const zylo::ProgramStopped&) {
    }
  }
  return 0;
}
