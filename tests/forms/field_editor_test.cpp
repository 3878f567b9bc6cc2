// SPDX-License-Identifier: MIT
// The field editor on the 2-D form: typing, cursor editing, the two modes,
// deleting, and what a committed field stores.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/forms/form_run.hpp"

namespace zylo {
namespace {

using testing::cells_colored;
using testing::cells_text;
using testing::ProgramRun;

// Plays scripts of keys into the 2-D form and checks what the field editor leaves in the form
// state, on the screen and in the settings. A run records a wait for the state after each key, so
// tests count back from the last wait to see an earlier moment. Typing straight onto an entry
// replaces its whole text, while a right key first opens the old text with the cursor at position
// 1. Leaving with up or down stores the field, so scripts that check a stored field press one of
// them first.
const std::string kToMaxX = "<down><down><down><down><down><down>";  // entry 7 of a parametric graph

struct NumberCase {
  const char* name;
  double x_max;        // before
  const char* keys;    // typed on entry 7
  // Padded to ten characters, because it is compared both with the form's text and with the ten
  // cells on the screen.
  const char* field;   // the field text when the last key before <down> is handled
  double stored;       // x_max after <down>
  // GoogleTest finds this by its name and prints the case name; otherwise it would dump the
  // struct's bytes.
  friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }
};

class NumberField : public ::testing::TestWithParam<NumberCase> {};

// InsertShiftsAndDropsTheLast, traced: 123456789 is shown as " 123456789" with a blank in the sign
// place. The first right key puts the cursor at position 1, the second at 2, and 5 goes in there.
// The eleventh character, 9, falls off, which leaves " 512345678", and down stores 512345678.
TEST_P(NumberField, EditsAndStores) {
  const NumberCase& c = GetParam();
  ProgramRun run;
  run.ctx->settings.x_max = c.x_max;
  testing::run_stages_script(run, Stage::form_2d_start, kToMaxX + c.keys + "<down>");
  // The last wait follows the closing down key, so the one before it still shows the field being
  // edited.
  const testing::Wait& before_leaving = run.waits[run.waits.size() - 2];
  EXPECT_EQ(before_leaving.form.field_text, c.field);
  EXPECT_EQ(cells_text(before_leaving.screen, 8, 38, 10), c.field);
  EXPECT_EQ(run.settings().x_max, c.stored);
  // The down key that ended editing also moved on.
  EXPECT_EQ(run.form().entry, 8);
  EXPECT_EQ(run.form().cursor, 1);
  // Colours 11 on 4 are those of the form, so neither highlight nor cursor may stay behind on the
  // entry just left.
  EXPECT_TRUE(cells_colored(run.screen(), 8, 38, 10, 11, 4));
}

// Positions count from 1 and position 1 is the sign place, so four right keys stand on the 3 of "
// 123456789" and ctrl-T leaves " 12". Left from position 1 wraps to 10. Reading stops at the first
// blank after the digits: "7 12345678" stores 7, and " 1       7" stores 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberField,
    ::testing::Values(
        NumberCase{"TypingReplacesTheWholeField", 1, "2", "2         ", 2},
        NumberCase{"InsertShiftsAndDropsTheLast", 123456789, "<right><right>5", " 512345678", 512345678},
        NumberCase{"InsertAtTheFirstPosition", 123456789, "<right>7", "7 12345678", 7},
        NumberCase{"Overwrite", 123456789, "<^v><right><right>5", " 523456789", 523456789},
        NumberCase{"CtrlGAtTheLastPosition", 123456789, "<right><left><^g>", " 12345678 ", 12345678},
        NumberCase{"DelDeletesUnderTheCursor", 123456789, "<right><right><del>", " 23456789 ", 23456789},
        NumberCase{"BackspaceAtPositionOneDoesNothing", 123456789, "<right><bs>", " 123456789", 123456789},
        NumberCase{"BackspaceDeletesBeforeTheCursor", 123456789, "<right><right><right><bs>", " 23456789 ",
                   23456789},
        NumberCase{"CtrlTClearsToTheEnd", 123456789, "<right><right><right><right><^t>", " 12       ", 12},
        NumberCase{"RightFromTheLastWrapsToTheFirst", 123456789, "<right><left><right>7", "7 12345678", 7},
        NumberCase{"ReturnInsideTheEditorIsIgnored", -5, "<right><ret>", "-5        ", -5},
        NumberCase{"ExponentWord", 1, "1e3", "1e3       ", 1000},
        NumberCase{"NotANumber", 1, "abc", "abc       ", 0},
        NumberCase{"LeadingSpacesAreSkipped", 1, "  -2.5", "  -2.5    ", -2.5},
        // The cursor stays at the last position; once the field is full, keys there are refused.
        NumberCase{"TypingAtTheLastPositionStaysThere", 1, "12345678909", "1234567890", 1234567890},
        NumberCase{"OverwriteAtTheLastPositionOfAFullField", 123456789, "<^v><right><left>78", " 123456789",
                   123456789},
        NumberCase{"TypingAtTheLastPositionWithRoom", 1, "<right><left>7", " 1       7", 1},
        NumberCase{"CapitalsAreLowerCase", 1, "1E3", "1e3       ", 1000}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// The field of entry 2 starts at column 23 and is 56 wide, so cursor position 2 is column 24.
// Columns 25 to 78 are the other 54 field cells, and 79 and 80 lie outside the field.
TEST(FieldEditor, CursorIsDrawnInItsThreeColours) {
  const ProgramRun run = testing::run_program_script("<down><right><right>");
  const Screen& s = run.screen();
  EXPECT_EQ(run.form().cursor, 2);
  EXPECT_EQ(run.form().field_width, 56);
  EXPECT_TRUE(cells_colored(s, 3, 23, 1, 14, 1));
  EXPECT_TRUE(cells_colored(s, 3, 24, 1, 14, 2));
  EXPECT_TRUE(cells_colored(s, 3, 25, 54, 14, 1));
  EXPECT_TRUE(cells_colored(s, 3, 79, 2, 11, 4));
}

// Position 56 is column 22 + 56 = 78, which leaves the 55 cells from column 23 for the plain
// highlight.
TEST(FieldEditor, LeftAtTheFirstPositionLandsOnTheLast) {
  const ProgramRun run = testing::run_program_script("<down><right><left>");
  EXPECT_EQ(run.form().cursor, 56);
  EXPECT_TRUE(cells_colored(run.screen(), 3, 78, 1, 14, 2));
  EXPECT_TRUE(cells_colored(run.screen(), 3, 23, 55, 14, 1));
}

TEST(FieldEditor, TypedFunctionIsStoredWithoutTrailingSpaces) {
  const ProgramRun run = testing::run_program_script("<down>sin t<down>");
  EXPECT_EQ(run.settings().f_of_t, "sin t");
  EXPECT_EQ(run.form().entry, 3);
  // The label takes 22 cells and the text 5, so 53 blanks fill the row to column 80.
  EXPECT_EQ(cells_text(run.screen(), 3, 1, 80), "Curve      x = f(t) = sin t" + std::string(53, ' '));
  EXPECT_TRUE(cells_colored(run.screen(), 3, 23, 56, 11, 4));
}

TEST(FieldEditor, InsertAndOverwriteInAFunction) {
  // The right key keeps the old "t", so 2* goes in before it; typing at once would have replaced
  // it.
  EXPECT_EQ(testing::run_program_script("<down><right>2*<up>").settings().f_of_t, "2*t");
  EXPECT_EQ(testing::run_program_script("<down><^v><right>s<up>").settings().f_of_t, "s");
}

TEST(FieldEditor, CtrlTAtTheFirstPositionEmptiesAFunction) {
  const ProgramRun run = testing::run_program_script("<down><right><^t><up>");
  EXPECT_EQ(run.settings().f_of_t, "");
  EXPECT_EQ(run.form().entry, 1);  // the up key that ended editing moved on
  // All 56 cells of the field are blank, and so are the two columns after it, which makes 58.
  EXPECT_EQ(cells_text(run.screen(), 3, 1, 80), "Curve      x = f(t) = " + std::string(58, ' '));
}

TEST(FieldEditor, ModeToggleRewritesTheModeLine) {
  // In the key loop, then inside the editor.
  const ProgramRun run = testing::run_program_script("<^v><down><right><ins>");
  // Four keys were played, so the fourth wait from the end is the state after the first one.
  const testing::Wait& after_first = run.waits[run.waits.size() - 4];
  EXPECT_EQ(after_first.settings.edit_mode, EditMode::overwrite);
  EXPECT_EQ(cells_text(after_first.screen, 6, 65, 14), "overwrite mode");
  EXPECT_TRUE(cells_colored(after_first.screen, 6, 65, 14, 11, 4));
  EXPECT_EQ(run.settings().edit_mode, EditMode::insert);
  // Sixteen cells are compared because "insert mode" is shorter than "overwrite mode": without the
  // padding, "ode" would stay behind.
  EXPECT_EQ(cells_text(run.screen(), 6, 65, 16), "insert mode     ");
  EXPECT_EQ(run.form().cursor, 1);  // still editing, cursor drawn at position 1
  EXPECT_TRUE(cells_colored(run.screen(), 3, 23, 1, 14, 2));
}

// Both functions start as "t". Had the mode gone back to insert on the way to entry 3, the second
// would be stored as "yt".
TEST(FieldEditor, ModePersistsAcrossEntries) {
  const ProgramRun run = testing::run_program_script("<^v><down><right>x<down>" "<right>y<down>");
  EXPECT_EQ(run.settings().f_of_t, "x");
  EXPECT_EQ(run.settings().g_of_t, "y");
}

TEST(FieldEditor, TypingOnAChoiceIsIgnored) {
  const ProgramRun run = testing::run_program_script("<down><down><down>x9 <down><down><down>");
  EXPECT_EQ(run.settings().notation, Notation::infix);
  EXPECT_EQ(run.form().entry, 7);
  EXPECT_EQ(cells_text(run.screen(), 5, 65, 9), "aos logic");
  // Entries 5 and 6, passed on the way to 7, hold the display mode and x_min; neither may pick up
  // the ignored keys.
  EXPECT_EQ(run.settings().x_min, 0);
  EXPECT_EQ(run.settings().display_mode, DisplayKind::ega);
}

TEST(FieldEditor, CursorKeysDoNothingOnEntryTwelveButTypingStartsAnEntry) {
  const std::string to_12 = "<up><up><up><up><up>";
  const ProgramRun run = testing::run_program_script(to_12 + "<left><right>");
  // A drawn cursor would give one of the ten cells background 2.
  for (int col = 20; col < 30; ++col) EXPECT_EQ(cell_at(run.screen(), 11, col).bg, 1) << col;
  EXPECT_EQ(testing::run_program_script(to_12 + "<left>7<down>").settings().t_count, 7);
}

TEST(FieldEditor, RectangularAndPolarEntriesStoreTheirSettings) {
  // Rectangular: entry 2 is f(x), 12 pixel_step.
  const ProgramRun rect = testing::run_program_script("<ret><down>x*x<up><up><up><up><up><up>4<down>");
  EXPECT_EQ(rect.settings().f_of_x, "x*x");
  EXPECT_EQ(rect.settings().pixel_step, 4);
  EXPECT_EQ(rect.settings().t_count, 40);
  // Polar: entry 6 the maximum radius, 7 pixel_step, 10 and 11 the t limits.
  const ProgramRun polar = testing::run_program_script(
      "<ret><ret><down><down><down><down>2<down>5<down>-1<down>.5<down>");
  const PlotSettings& p = polar.settings();
  EXPECT_EQ(p.y_max, 2);
  EXPECT_EQ(p.pixel_step, 5);
  EXPECT_EQ(p.t_min, -1);
  EXPECT_EQ(p.t_max, 0.5);
  // Entry 6 is x_min on the parametric form, so the radius typed there must not end up in it.
  EXPECT_EQ(p.x_min, 0);
  EXPECT_EQ(polar.form().entry, 12);
}

}  // namespace
}  // namespace zylo
