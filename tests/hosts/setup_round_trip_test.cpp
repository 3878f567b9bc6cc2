// SPDX-License-Identifier: MIT
// Set-ups written as key scripts and typed again: random sessions on the forms,
// their set-up script replayed in a fresh program, every setting and the
// forms of all five kinds of graph compared.
#include <random>
#include <set>

#include "hosts/setup_file.hpp"
#include "forms/form_run.hpp"
#include "forms/kind_ring.hpp"
#include "forms/setup_keys.hpp"

namespace zylo::testing {
namespace {

// Number texts in every form the field reads: integers, points, signs,
// exponents with e and d, leading zeros, trailing junk, texts too long for a field.
std::string random_number_text(std::mt19937& rng) {
  auto digits = [&](int most) {
    std::string text;
    const int count = std::uniform_int_distribution<>(1, most)(rng);
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + rng() % 10);
    return text;
  };
  const char* signs[] = {"", "", "-", "+"};
  std::string text = signs[rng() % 4];
  switch (rng() % 7) {
    case 0: text += digits(4); break;
    case 1: text += digits(3) + "." + digits(5); break;
    case 2: text += "." + digits(8); break;
    case 3: text += digits(2) + (rng() % 2 ? "e" : "d") + (rng() % 2 ? "-" : "") + digits(3); break;
    case 4: text += digits(1) + "." + digits(4) + "e" + (rng() % 2 ? "+" : "-") + digits(2); break;
    case 5: text += "00" + digits(2) + "x" + digits(2); break;
    case 6: text += digits(14); break;  // wraps round in a 10-character field
  }
  return text;
}

// Text with every typing key, spaces included, sometimes longer than a field.
std::string random_function_text(std::mt19937& rng) {
  static const std::string typing = " ()*+-./0123456789^abcdefghijklmnopqrstuvwxyz";
  std::string text;
  const int length = std::uniform_int_distribution<>(1, rng() % 8 == 0 ? 70 : 20)(rng);
  for (int i = 0; i < length; ++i) text += typing[rng() % typing.size()];
  return text;
}

// A session of random keys on the forms: moves, RETURN (choices and the five
// kinds), typing, editing keys and the mode toggle; never ESC, so nothing is plotted.
std::string random_session(std::mt19937& rng) {
  static const char* edit_keys[] = {"<left>", "<right>", "<^g>", "<^t>", "<bs>", "<del>", "<ins>", "<^v>"};
  std::string script = "<ret><ret>";
  const int actions = std::uniform_int_distribution<>(20, 120)(rng);
  for (int i = 0; i < actions; ++i) {
    switch (rng() % 10) {
      case 0: case 1: case 2: script += rng() % 3 ? "<down>" : "<up>"; break;
      case 3: case 4: script += "<ret>"; break;
      case 5: case 6: script += random_number_text(rng); break;
      case 7: script += random_function_text(rng); break;
      case 8: script += edit_keys[rng() % 8]; break;
      case 9: script += "<down>" + std::string(rng() % 3, ' ') + random_number_text(rng); break;
    }
  }
  return script;  // often in the middle of an entry: what is typed there counts
}

// The form of one kind of graph as the program draws it afresh for `settings`.
Screen fresh_form(const PlotSettings& settings, KindOfGraph kind) {
  ProgramRun run;
  run.ctx->settings = settings;
  run.ctx->settings.dimension = kind.dimension;
  run.ctx->settings.coord_kind = kind.kind;
  run_stages_script(run, kind.dimension == 2 ? Stage::form_2d_start : Stage::form_3d_start, "");
  return run.screen();
}

std::string first_difference(const Screen& a, const Screen& b) {
  for (int row = 1; row <= kTextRows; ++row)
    for (int col = 1; col <= a.info.columns; ++col) {
      const TextCell& x = cell_at(a, row, col);
      const TextCell& y = cell_at(b, row, col);
      if (x.ch != y.ch || x.fg != y.fg || x.bg != y.bg)
        return "row " + std::to_string(row) + " column " + std::to_string(col) + ":\n" + text_row(a, row) +
               "\n" + text_row(b, row);
    }
  return "";
}

KindOfGraph kind_shown(const PlotSettings& p) { return {p.dimension, p.coord_kind}; }

TEST(SetupRoundTrip, RandomSetUpsComeBackWithEverySettingAndTheFormsOfEveryKind) {
  std::mt19937 rng(20261220);
  std::set<std::pair<int, int>> kinds;
  std::set<Notation> notations;
  std::set<DisplayKind> display_modes;
  std::set<EditMode> edit_modes;
  for (int session = 0; session < 300; ++session) {
    const std::string keys = random_session(rng);
    const MemoryRun original = run_session(keys);
    const PlotSettings wanted = settings_as_committed(*original.program);
    const std::string setup = setup_script(wanted);
    SCOPED_TRACE("session " + std::to_string(session) + "\n" + keys + "\nset-up:\n" + setup);

    // The set-up, then RETURN on the coordinate-system entry round the five kinds.
    std::string replay = setup + "<snap shown>";
    for (int k = 1; k <= kKindsOfGraph; ++k) replay += "<ret><snap kind" + std::to_string(k) + ">";
    const MemoryRun again = run_session(replay);
    ASSERT_FALSE(again.result.ended_by_itself);
    const PlotSettings& got = again.program->settings;
    ASSERT_TRUE(got == wanted);

    KindOfGraph kind = kind_shown(wanted);
    ASSERT_EQ(first_difference(picture(again, "shown"), fresh_form(wanted, kind)), "");
    for (int k = 1; k <= kKindsOfGraph; ++k) {
      kind = next_kind_of(kind);
      ASSERT_EQ(first_difference(picture(again, "kind" + std::to_string(k)), fresh_form(wanted, kind)), "")
          << "kind " << k;
    }
    kinds.insert({wanted.dimension, static_cast<int>(wanted.coord_kind)});
    notations.insert(wanted.notation);
    display_modes.insert(wanted.display_mode);
    edit_modes.insert(wanted.edit_mode);
  }
  // The sessions reached every kind of graph, notation, display mode and editing mode.
  EXPECT_EQ(kinds.size(), 5u);
  EXPECT_EQ(notations.size(), 2u);
  EXPECT_EQ(display_modes.size(), 3u);
  EXPECT_EQ(edit_modes.size(), 2u);
}

TEST(SetupRoundTrip, DefaultsNeedOnlyTheOpeningKeys) {
  PlotSettings defaults;
  reset_settings(defaults);
  EXPECT_EQ(setup_script(defaults), "<ret><ret>\n");
}

// A hand-made set-up reads as the steps a teacher would type.
TEST(SetupRoundTrip, EachChangedEntryIsOneLine) {
  PlotSettings p;
  reset_settings(p);
  p.coord_kind = CoordKind::rectangular;
  p.f_of_x = "sin x";
  p.x_min = -3;
  p.x_max = 0.001234567;
  p.display_mode = DisplayKind::cga_hi;
  EXPECT_EQ(setup_script(p),
            "<ret><ret>\n"
            "<down><down><down><down><ret><ret>\n"  // the display mode, at 2-D parametric
            "<down>-3\n"
            "<down>.001234567\n"
            "<up><up><up><up><up><up><ret>\n"       // on to rectangular
            "<down>sin x\n"
            "<up><ret>\n"                           // on to polar
            "<ret>\n<ret>\n<ret>\n<ret>\n");        // round to rectangular, drawn afresh
}

}  // namespace
}  // namespace zylo::testing
