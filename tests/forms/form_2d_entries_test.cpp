// SPDX-License-Identifier: MIT
// The order in which the up and down keys visit the entries of the 2-D form.
#include <gtest/gtest.h>

#include <ostream>

#include "forms/form_2d_layout.hpp"
#include "tests/forms/form_run.hpp"

namespace zylo {
namespace {

struct OrderCase {
  const char* name;
  const char* to_kind;  // RETURNs on entry 1 that choose the kind
  CoordKind kind;
  const char* key;
  std::vector<int> entries;  // selected after each key, ending back at 1 after the wrap
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class EntryOrder : public ::testing::TestWithParam<OrderCase> {};

// Each key moves the highlight to the next entry's field, and the entry left
// behind goes back to the form colours.
TEST_P(EntryOrder, VisitsTheEntriesOfTheKindAndWraps) {
  const OrderCase& c = GetParam();
  std::string script = c.to_kind;
  for (size_t i = 0; i < c.entries.size(); ++i) script += c.key;
  const testing::ProgramRun run = testing::run_program_script(script);
  const size_t first = run.waits.size() - c.entries.size();
  int previous = 1;
  for (size_t i = 0; i < c.entries.size(); ++i) {
    const testing::Wait& wait = run.waits[first + i];
    ASSERT_EQ(wait.form.entry, c.entries[i]) << "after key " << i + 1;
    const FormEntry& form_entry = form_entry_2d(c.kind, c.entries[i]);
    EXPECT_EQ(wait.screen.cells[(form_entry.row - 1) * 80 + form_entry.col - 1].bg, 1) << "entry " << c.entries[i];
    const FormEntry& left = form_entry_2d(c.kind, previous);
    EXPECT_EQ(cell_at(wait.screen, left.row, left.col).bg, 4) << "entry " << previous;
    previous = c.entries[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EntryOrder,
    ::testing::Values(
        OrderCase{"ParametricDown", "", CoordKind::parametric, "<down>",
                  {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1}},
        OrderCase{"ParametricUp", "", CoordKind::parametric, "<up>",
                  {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        OrderCase{"RectangularDown", "<ret>", CoordKind::rectangular, "<down>",
                  {2, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 1}},
        OrderCase{"RectangularUp", "<ret>", CoordKind::rectangular, "<up>",
                  {16, 15, 14, 13, 12, 9, 8, 7, 6, 5, 4, 2, 1}},
        OrderCase{"PolarDown", "<ret><ret>", CoordKind::polar, "<down>",
                  {2, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 1}},
        OrderCase{"PolarUp", "<ret><ret>", CoordKind::polar, "<up>",
                  {16, 15, 14, 13, 12, 11, 10, 7, 6, 5, 4, 2, 1}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// Keys that do nothing on the form leave the selection and the screen alone.
TEST(Form2dKeys, OtherKeysChangeNothing) {
  const testing::ProgramRun run = testing::run_program_script("<down><down><down><ret><^a><^i>,<left><right>");
  // Entry 4 (a choice): RETURN toggles, the rest is ignored.
  const testing::Wait& after_return = run.waits[run.waits.size() - 6];
  for (size_t i = run.waits.size() - 5; i < run.waits.size(); ++i) {
    EXPECT_EQ(run.waits[i].form.entry, 4);
    EXPECT_TRUE(testing::same_cells(run.waits[i].screen, after_return.screen)) << "wait " << i;
  }
  EXPECT_EQ(run.settings().notation, Notation::postfix);
}

}  // namespace
}  // namespace zylo
