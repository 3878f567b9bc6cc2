// SPDX-License-Identifier: MIT
#pragma once
// Scripted runs of the program for the form tests: keys from a script, and at
// every wait for a key a record of the form state and the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/context.hpp"
#include "app/main_cycle.hpp"
#include "forms/dispatch_2d.hpp"
#include "forms/dispatch_3d.hpp"
#include "forms/form_2d.hpp"
#include "forms/form_3d.hpp"
#include "hosts/snap/script_run.hpp"
#include "hosts/script.hpp"

namespace zylo::testing {

struct Wait {
  FormState form;
  PlotSettings settings;
  Screen screen;
};

// Hands out the keys one per wait and stops the program when they are used up.
class ProbeHost : public KeyHost {
 public:
  ProbeHost(const ProgramContext& ctx, std::vector<Key> keys) : ctx_(ctx), keys_(std::move(keys)) {}
  void idle(Screen& s) override {
    waits.push_back({ctx_.form, ctx_.settings, s});
    if (next_ >= keys_.size()) throw ProgramStopped{};
    s.keys.push_back(keys_[next_++]);
  }
  std::vector<Wait> waits;

 private:
  const ProgramContext& ctx_;
  std::vector<Key> keys_;
  size_t next_ = 0;
};

// The keys of a script; a malformed script fails the test.
inline std::vector<Key> script_keys(std::string_view text) {
  const ParsedScript parsed = parse_script(text);
  EXPECT_TRUE(parsed.ok()) << (parsed.error ? parsed.error->describe() : "");
  return parsed.script.keys;
}

// A program and the waits it went through.
struct ProgramRun {
  std::unique_ptr<ProgramContext> ctx = std::make_unique<ProgramContext>();
  std::vector<Wait> waits;
  const Screen& screen() const { return ctx->screen; }
  const PlotSettings& settings() const { return ctx->settings; }
  const FormState& form() const { return ctx->form; }
};

// The whole program from start-up: two keys pass the welcome and help screens,
// then the script's keys; the run stops when they are used up.
inline ProgramRun run_program_script(std::string_view script) {
  ProgramRun run;
  ProbeHost host(*run.ctx, script_keys(std::string("<ret><ret>") + std::string(script)));
  run.ctx->screen.host = &host;
  EXPECT_THROW(run_program(*run.ctx), ProgramStopped);
  run.ctx->screen.host = nullptr;
  run.waits = std::move(host.waits);
  return run;
}

// The main cycle entered at a stage with settings prepared by the test.
inline void run_stages_script(ProgramRun& run, Stage first, std::string_view script) {
  ProbeHost host(*run.ctx, script_keys(script));
  run.ctx->screen.host = &host;
  EXPECT_THROW(
      {
        Stage stage = first;
        while (stage != Stage::ended) stage = run_stage(*run.ctx, stage);
      },
      ProgramStopped);
  run.ctx->screen.host = nullptr;
  run.waits = std::move(host.waits);
}

// How many pixels of the framebuffer hold this attribute.
inline int count_pixels(const Screen& s, int attribute) {
  int n = 0;
  for (std::uint8_t p : s.framebuffer) n += p == attribute;
  return n;
}

// The characters from a 1-based column on, `count` of them.
inline std::string cells_text(const Screen& s, int row, int col, int count) {
  return text_row(s, row).substr(static_cast<size_t>(col - 1), static_cast<size_t>(count));
}

// True when every cell of the span has these colours.
inline ::testing::AssertionResult cells_colored(const Screen& s, int row, int col, int count, int fg, int bg) {
  for (int c = col; c < col + count; ++c) {
    const TextCell& cell = cell_at(s, row, c);
    if (cell.fg != fg || cell.bg != bg)
      return ::testing::AssertionFailure() << "cell " << row << "," << c << " is " << int(cell.fg) << " on "
                                           << int(cell.bg) << ", not " << fg << " on " << bg;
  }
  return ::testing::AssertionSuccess();
}

// Same characters and colours in every cell.
inline bool same_cells(const Screen& a, const Screen& b) {
  if (a.cells.size() != b.cells.size()) return false;
  for (size_t i = 0; i < a.cells.size(); ++i)
    if (a.cells[i].ch != b.cells[i].ch || a.cells[i].fg != b.cells[i].fg || a.cells[i].bg != b.cells[i].bg)
      return false;
  return true;
}

// A text screen as expected: texts placed at (row, column) on a blank grid.
struct Placement {
  int row;
  int col;
  std::string text;
};

inline std::vector<std::string> grid_of(const std::vector<Placement>& placements) {
  std::vector<std::string> rows(kTextRows, std::string(80, ' '));
  for (const Placement& p : placements) rows[p.row - 1].replace(p.col - 1, p.text.size(), p.text);
  return rows;
}

inline void expect_grid(const Screen& s, const std::vector<Placement>& placements) {
  const std::vector<std::string> rows = grid_of(placements);
  for (int row = 1; row <= kTextRows; ++row) EXPECT_EQ(text_row(s, row), rows[row - 1]) << "row " << row;
}

// A whole session through the scripted runner, kept in memory.
inline MemoryRun run_session(std::string_view script) {
  const ParsedScript parsed = parse_script(script);
  EXPECT_TRUE(parsed.ok());
  return run_script_in_memory(parsed.script);
}

// The picture a session took with <snap NAME>; the final screen if it took none.
inline const Screen& picture(const MemoryRun& run, std::string_view name) {
  const Screen* s = run.pictures.find(name);
  EXPECT_NE(s, nullptr) << name;
  return s ? *s : run.final_screen();
}

// The last three waits of `run` show RETURN on the display mode going "cga lo",
// "cga hi", "ega" at `row`, column 65: the value selected, " mode   " after it
// in the form colours, wiping the rest of a longer previous value.
inline void expect_display_mode_ring(const ProgramRun& run, int row) {
  const size_t n = run.waits.size();
  ASSERT_GE(n, 3u);
  const char* rows[] = {"cga lo mode   ", "cga hi mode   ", "ega mode      "};
  for (int i = 0; i < 3; ++i) {
    const Wait& wait = run.waits[n - 3 + i];
    EXPECT_EQ(cells_text(wait.screen, row, 65, 14), rows[i]);
    const int value_width = i == 2 ? 3 : 6;
    EXPECT_TRUE(cells_colored(wait.screen, row, 65, value_width, 14, 1));
    EXPECT_TRUE(cells_colored(wait.screen, row, 65 + value_width, 8, 11, 4));
  }
}

}  // namespace zylo::testing
