// SPDX-License-Identifier: MIT
// Random-key soak: drives the whole program headless with a long seeded stream
// of keys, checks the invariants before every key, and restarts the program
// whenever it ends. A failure prints the seed, the key index and a script that
// replays the run with zylometra-snap.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "forms/context.hpp"
#include "app/main_cycle.hpp"
#include "hosts/script.hpp"
#include "tests/soak/invariants.hpp"

namespace zylo::soak {

namespace {

// Keys that matter come often; a plot is one ESC away at any time.
Key pick_key(std::mt19937_64& rng) {
  // Repeats are weights: down is drawn three times in seven, up twice, left and right once each.
  static constexpr Key moves[] = {Key::up, Key::down, Key::up, Key::down, Key::down, Key::left, Key::right};
  static constexpr Key editing[] = {Key::ctrl_v, Key::ctrl_g, Key::ctrl_t, Key::backspace, Key::del, Key::ins};
  static const char* const words = "sincotaxyuvqrelgbphm";
  static const char* const symbols = "0123456789+-*/^(). ";
  std::uniform_int_distribution<int> percent(0, 99);
  // One roll chooses the group, and each limit below is cumulative: 30% moves, 12% return, 4%
  // escape, 10% editing, 22% letters, 20% symbols and 2% any code from 1 to 126. A roll of 45, for
  // example, gives escape.
  const int roll = percent(rng);
  // Gives an index from 0 to n - 1; n must not be 0, or the subtraction wraps round.
  auto any = [&rng](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  if (roll < 30) return moves[any(std::size(moves))];
  if (roll < 42) return Key::ret;
  if (roll < 46) return Key::esc;
  if (roll < 56) return editing[any(std::size(editing))];
  const auto typed = [](char c) { return char_key(static_cast<unsigned char>(c)); };
  if (roll < 78) return typed(words[any(std::strlen(words))]);
  if (roll < 98) return typed(symbols[any(std::strlen(symbols))]);
  return char_key(static_cast<unsigned char>(std::uniform_int_distribution<int>(1, 126)(rng)));
}

struct Options {
  std::uint64_t keys = 200000;
  std::uint64_t seed = 1;
  // The most pixels that may be drawn between one wait for a key and the next; it has no flag.
  std::uint64_t max_pixels_per_key = 50'000'000;
  int stall_seconds = 20;
};

// Acts as the keyboard of one program run. It keeps references, so the options, context, generator
// and key count must outlive it.
class SoakHost : public KeyHost {
 public:
  SoakHost(const Options& options, ProgramContext& ctx, std::mt19937_64& rng, std::atomic<std::uint64_t>& index)
      : options_(options), ctx_(ctx), rng_(rng), index_(index) {}

  // The order matters: the state left by the previous key is checked before the stop test, so the
  // last key's effects are checked too.
  void idle(Screen& s) override {
    const std::string problem = check_invariants(ctx_);
    // A broken invariant takes precedence over the drawing bound, which compares the pixels drawn
    // since the previous key, not the run's total.
    if (problem.empty() && s.pixels_drawn - pixels_at_last_key_ > options_.max_pixels_per_key)
      fail("one key drew more than the work bound allows");
    if (!problem.empty()) fail(problem);
    if (index_ >= options_.keys) throw ProgramStopped{};
    const Key key = pick_key(rng_);
    // The key joins the script before the program handles it, so a failure it causes can be
    // replayed.
    script_ += script_text_of_key(key).value_or("");
    s.keys.push_back(key);
    pixels_at_last_key_ = s.pixels_drawn;
    ++index_;
  }

 private:
  // Ends the whole process, so the first problem found is the only one reported.
  [[noreturn]] void fail(const std::string& problem) {
    std::fprintf(stderr, "soak: seed %llu, key %llu: %s\nreplay: zylometra-snap --keys '%s'\n",
                 static_cast<unsigned long long>(options_.seed), static_cast<unsigned long long>(index_.load()),
                 problem.c_str(), script_.c_str());
    std::exit(1);
  }

  const Options& options_;
  ProgramContext& ctx_;
  std::mt19937_64& rng_;
  // Counts keys over all program runs and is read by the watchdog's thread too, hence atomic.
  std::atomic<std::uint64_t>& index_;
  // Starts empty with each new host, so a replay needs only the keys since the last restart.
  std::string script_;  // this program run's keys, as a script
  std::uint64_t pixels_at_last_key_ = 0;
};

Options parse_options(int argc, char** argv) {
  Options options;
  // Arguments are taken in pairs, a flag and then its number; an unknown flag prints the usage and
  // exits with 2.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const std::uint64_t value = std::strtoull(argv[i + 1], nullptr, 10);
    if (flag == "--keys") options.keys = value;
    else if (flag == "--seed") options.seed = value;
    else if (flag == "--stall-seconds") options.stall_seconds = static_cast<int>(value);
    else {
      std::fprintf(stderr, "usage: zylometra-soak [--keys N] [--seed S] [--stall-seconds T]\n");
      std::exit(2);
    }
  }
  return options;
}

// A key whose handling takes longer than this is a hang.
void start_watchdog(const Options& options, const std::atomic<std::uint64_t>& index) {
  // The thread is detached and loops on, so both references must stay valid until the process
  // ends.
  std::thread([&options, &index] {
    std::uint64_t seen = index.load();
    for (;;) {
      std::this_thread::sleep_for(std::chrono::seconds(options.stall_seconds));
      const std::uint64_t now = index.load();
      // Two equal samples mean no key was read for a whole interval. With 20 s, a stall is
      // reported 20 to 40 s after the last key, depending on where it fell between samples. Once
      // the count reaches its goal, standing still is no hang.
      if (now == seen && now < options.keys) {
        std::fprintf(stderr, "soak: seed %llu, key %llu: no key read for %d s (a hang)\n",
                     static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(now),
                     options.stall_seconds);
        // The main thread is still busy, so this leaves at once without running static destructors
        // or exit handlers.
        std::_Exit(1);
      }
      seen = now;
    }
  }).detach();
}

}  // namespace

int run(int argc, char** argv) {
  // The options and the count are static because the watchdog may still read them after this
  // function returns.
  static Options options = parse_options(argc, argv);
  static std::atomic<std::uint64_t> index{0};
  // One generator serves every run: a restart continues the stream, so the seed fixes the whole
  // sequence of keys.
  std::mt19937_64 rng(options.seed);
  start_watchdog(options, index);
  const auto started = std::chrono::steady_clock::now();
  std::uint64_t runs = 0;
  while (index < options.keys) {
    // Declared before the host, so it is destroyed after it; the host refers to it throughout.
    auto ctx = std::make_unique<ProgramContext>();  // a fresh program each time it ends
    SoakHost host(options, *ctx, rng, index);
    ctx->screen.host = &host;
    try {
      run_program(*ctx);
    } catch (const ProgramStopped&) {
    }
    ++runs;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Reached only if nothing failed, since a broken invariant or a hang ends the process earlier.
  std::printf("soak: seed %llu: %llu keys, %llu program runs, %.1f s, every invariant held\n",
              static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(index.load()),
              static_cast<unsigned long long>(runs), seconds);
  return 0;
}

}  // namespace zylo::soak

int main(int argc, char** argv) { return zylo::soak::run(argc, argv); }
