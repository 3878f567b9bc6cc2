// SPDX-License-Identifier: MIT
// The entries of the 3-D form: where each field stands, the order of the up
// and down keys with the rectangular skips, the keys that do and do not edit,
// and what leaving an edited field stores.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/forms/form_run.hpp"

namespace zylo {
namespace {

using testing::cells_colored;
using testing::cells_text;
using testing::ProgramRun;

const std::string kToParametric3d = "<ret><ret><ret>";
const std::string kToRectangular3d = "<ret><ret><ret><ret>";

// Where each entry's field starts and how wide it is when selected with the
// default settings (number fields 10, counts 3 and 5, choices their text).
struct FieldSpot {
  int row, col, width;
};
const FieldSpot kSpots[31] = {
    {0, 0, 0},
    {3, 25, 56},  {4, 25, 56},  {5, 25, 56},  {5, 7, 3},    {7, 23, 56},  {8, 23, 56},  {9, 23, 56},
    {9, 7, 3},    {10, 65, 3},  {12, 65, 3},  {11, 17, 10}, {11, 38, 10}, {12, 17, 10}, {12, 38, 10},
    {13, 17, 10}, {13, 38, 10}, {15, 17, 10}, {15, 38, 10}, {16, 17, 10}, {16, 38, 10}, {17, 17, 10},
    {17, 38, 10}, {19, 30, 3},  {20, 30, 3},  {21, 35, 5},  {23, 30, 3},  {24, 34, 4},  {25, 26, 3},
    {25, 47, 3},  {1, 51, 11},
};

int selected_cells(const Screen& s) {
  int n = 0;
  for (const TextCell& cell : s.cells) n += cell.fg == 14 && cell.bg == 1;
  return n;
}

struct OrderCase {
  const char* name;
  const char* to_form;
  const char* key;
  std::vector<int> entries;  // selected after each key, ending back at 30 after the wrap
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class Form3dEntryOrder : public ::testing::TestWithParam<OrderCase> {};

// After each key exactly the new entry's field is highlighted, at its place.
TEST_P(Form3dEntryOrder, VisitsTheEntriesOfTheKindAndWraps) {
  const OrderCase& c = GetParam();
  std::string script = c.to_form;
  for (size_t i = 0; i < c.entries.size(); ++i) script += c.key;
  const ProgramRun run = testing::run_program_script(script);
  const size_t first = run.waits.size() - c.entries.size();
  for (size_t i = 0; i < c.entries.size(); ++i) {
    const testing::Wait& wait = run.waits[first + i];
    const int entry = c.entries[i];
    ASSERT_EQ(wait.form.entry, entry) << "after key " << i + 1;
    const FieldSpot& spot = kSpots[entry];
    EXPECT_EQ(wait.form.field_row, spot.row);
    EXPECT_EQ(wait.form.field_col, spot.col);
    EXPECT_TRUE(cells_colored(wait.screen, spot.row, spot.col, spot.width, 14, 1)) << "entry " << entry;
    EXPECT_EQ(selected_cells(wait.screen), spot.width) << "entry " << entry;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Form3dEntryOrder,
    ::testing::Values(
        OrderCase{"ParametricDown", "<ret><ret><ret>", "<down>",
                  {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                   16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
        OrderCase{"ParametricUp", "<ret><ret><ret>", "<up>",
                  {29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15,
                   14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,  30}},
        OrderCase{"RectangularDown", "<ret><ret><ret><ret>", "<down>",
                  {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21, 22, 23, 25, 26, 28, 29, 30}},
        OrderCase{"RectangularUp", "<ret><ret><ret><ret>", "<up>",
                  {29, 28, 26, 25, 23, 22, 21, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 1, 30}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// The left and right keys edit only the function texts; on numbers, counts and
// choices they do nothing, and a typing key on a choice is ignored too.
TEST(Form3dKeys, CursorKeysEditOnlyFunctionTexts) {
  struct Case {
    int downs;  // from entry 30
    bool edits;
  };
  const Case cases[] = {{1, true},  {3, true},   {4, false},  {5, true},   {7, true},   {8, false},
                        {9, false}, {10, false}, {11, false}, {22, false}, {23, false}, {25, false}};
  for (const Case& c : cases) {
    std::string keys = kToParametric3d;
    for (int i = 0; i < c.downs; ++i) keys += "<down>";
    const ProgramRun run = testing::run_program_script(keys + "<right>");
    const testing::Wait& before = run.waits[run.waits.size() - 2];
    const FieldSpot& spot = kSpots[c.downs];
    const TextCell& first = cell_at(run.screen(), spot.row, spot.col);
    if (c.edits) {
      // The editor starts with the cursor on the first character, marked green.
      EXPECT_EQ(first.bg, 2) << "entry " << c.downs;
      EXPECT_EQ(run.form().cursor, 1);
      EXPECT_EQ(run.form().field_width, 56);
    } else {
      EXPECT_TRUE(testing::same_cells(run.screen(), before.screen)) << "entry " << c.downs;
    }
  }
}

TEST(Form3dKeys, TypingOnAChoiceIsIgnored) {
  // Entry 4 (draw_surface), 8 (draw_curve) and 30 (coord_kind).
  for (const char* to_entry : {"<down><down><down><down>", "<down><down><down><down><down><down><down><down>", ""}) {
    const ProgramRun run = testing::run_program_script(kToParametric3d + to_entry + "n1 x");
    const testing::Wait& before = run.waits[run.waits.size() - 5];
    for (size_t i = run.waits.size() - 4; i < run.waits.size(); ++i)
      EXPECT_TRUE(testing::same_cells(run.waits[i].screen, before.screen)) << to_entry;
    EXPECT_EQ(run.settings().draw_surface, true);
    EXPECT_EQ(run.settings().draw_curve, true);
    EXPECT_EQ(run.settings().coord_kind, CoordKind::parametric);
  }
}

// A digit on a count starts a new entry in a field of the count's width.
TEST(Form3dKeys, TypingOnACountStartsANewEntry) {
  const ProgramRun run = testing::run_program_script(kToParametric3d + "<up><up><up><up><up>8");
  EXPECT_EQ(run.form().entry, 25);
  EXPECT_EQ(run.form().field_text, "8    ");
  EXPECT_EQ(run.form().field_width, 5);
  EXPECT_EQ(cells_text(run.screen(), 21, 35, 5), "8    ");
  EXPECT_EQ(cell_at(run.screen(), 21, 36).bg, 2);  // the cursor after the 8
}

struct CommitCase {
  const char* name;
  const char* to_form;
  int downs;          // from entry 30
  const char* typed;  // then <down>
  std::string PlotSettings::* text = nullptr;
  double PlotSettings::* number = nullptr;
  float PlotSettings::* single = nullptr;
  const char* text_value = "";
  double value = 0;
  friend void PrintTo(const CommitCase& c, std::ostream* os) { *os << c.name; }
};

class Form3dCommit : public ::testing::TestWithParam<CommitCase> {};

TEST_P(Form3dCommit, StoresIntoTheSettingOfTheEntry) {
  const CommitCase& c = GetParam();
  std::string keys = c.to_form;
  for (int i = 0; i < c.downs; ++i) keys += "<down>";
  const ProgramRun run = testing::run_program_script(keys + c.typed + "<down>");
  const PlotSettings& p = run.settings();
  if (c.text) {
    EXPECT_EQ(p.*c.text, c.text_value);
  }
  if (c.number) {
    EXPECT_EQ(p.*c.number, c.value);
  }
  if (c.single) {
    EXPECT_EQ(p.*c.single, static_cast<float>(c.value));
  }
  EXPECT_EQ(run.form().cursor, 1);
}

using P = PlotSettings;
INSTANTIATE_TEST_SUITE_P(
    Entries, Form3dCommit,
    ::testing::Values(
        CommitCase{"SurfaceX", "<ret><ret><ret>", 1, "cos u", &P::f_of_uv, nullptr, nullptr, "cos u"},
        CommitCase{"SurfaceY", "<ret><ret><ret>", 2, "sin u", &P::g_of_uv, nullptr, nullptr, "sin u"},
        CommitCase{"SurfaceZ", "<ret><ret><ret>", 3, "v", &P::h_of_uv, nullptr, nullptr, "v"},
        CommitCase{"CurveX", "<ret><ret><ret>", 5, "t^2", &P::f_of_t, nullptr, nullptr, "t^2"},
        CommitCase{"CurveY", "<ret><ret><ret>", 6, "(t)", &P::g_of_t, nullptr, nullptr, "(t)"},
        CommitCase{"CurveZ", "<ret><ret><ret>", 7, "t t ", &P::h_of_t, nullptr, nullptr, "t t"},
        CommitCase{"XMin", "<ret><ret><ret>", 11, "-2", nullptr, &P::x_min, nullptr, "", -2},
        CommitCase{"XMax", "<ret><ret><ret>", 12, "2", nullptr, &P::x_max, nullptr, "", 2},
        CommitCase{"YMin", "<ret><ret><ret>", 13, "-3", nullptr, &P::y_min, nullptr, "", -3},
        CommitCase{"YMax", "<ret><ret><ret>", 14, "3", nullptr, &P::y_max, nullptr, "", 3},
        CommitCase{"ZMin", "<ret><ret><ret>", 15, "-4", nullptr, &P::z_min, nullptr, "", -4},
        CommitCase{"ZMax", "<ret><ret><ret>", 16, "4", nullptr, &P::z_max, nullptr, "", 4},
        CommitCase{"UMin", "<ret><ret><ret>", 17, "-5", nullptr, &P::u_min, nullptr, "", -5},
        CommitCase{"UMax", "<ret><ret><ret>", 18, "5", nullptr, &P::u_max, nullptr, "", 5},
        CommitCase{"VMin", "<ret><ret><ret>", 19, "-6", nullptr, &P::v_min, nullptr, "", -6},
        CommitCase{"VMax", "<ret><ret><ret>", 20, "6", nullptr, &P::v_max, nullptr, "", 6},
        CommitCase{"TMin", "<ret><ret><ret>", 21, "-7", nullptr, &P::t_min, nullptr, "", -7},
        CommitCase{"TMax", "<ret><ret><ret>", 22, "1e2", nullptr, &P::t_max, nullptr, "", 100},
        CommitCase{"ULines", "<ret><ret><ret>", 23, "0.3", nullptr, nullptr, &P::u_lines, "", 0.3},
        CommitCase{"VLines", "<ret><ret><ret>", 24, "35", nullptr, nullptr, &P::v_lines, "", 35},
        CommitCase{"TCount", "<ret><ret><ret>", 25, "5000", nullptr, &P::t_count, nullptr, "", 5000},
        // Entry 1 of a rectangular surface is z = f(x,y), the f(x) of the 2-D form.
        CommitCase{"RectangularSurface", "<ret><ret><ret><ret>", 1, "x*y", &P::f_of_x, nullptr, nullptr, "x*y"},
        CommitCase{"RectangularSurfaceLeavesUv", "<ret><ret><ret><ret>", 1, "x*y", &P::f_of_uv, nullptr, nullptr,
                   "u"},
        CommitCase{"RectangularLines", "<ret><ret><ret><ret>", 17, "9", nullptr, nullptr, &P::u_lines, "", 9}),
    [](const ::testing::TestParamInfo<CommitCase>& info) { return std::string(info.param.name); });

// A count has three places; the cursor stays on the third, so a fourth digit
// replaces the third instead of landing on the first.
TEST(Form3dKeys, CountFieldKeepsItsWidth) {
  const ProgramRun run = testing::run_program_script(kToParametric3d + "<up><up><up><up><up><up><up>1234<down>");
  EXPECT_EQ(run.waits[run.waits.size() - 2].form.field_text, "123") << "a key past the full field is refused";
  EXPECT_EQ(run.settings().u_lines, 123);
}

}  // namespace
}  // namespace zylo
