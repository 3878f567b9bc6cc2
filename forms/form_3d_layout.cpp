// SPDX-License-Identifier: MIT
#include "forms/form_3d_layout.hpp"

#include <array>

#include "forms/help_panel.hpp"

namespace zylo {

namespace {

using P = PlotSettings;
using EntryTable = std::array<FormEntry, kEntryCount3d + 1>;  // index 0 unused

// The entry keeps the address of the Choice and not a copy, so a constexpr table can only hold
// choices with static storage.
constexpr FormEntry choice(int row, int col, const Choice& choice) {
  return {.kind = EntryKind::choice, .row = row, .col = col, .choice = &choice};
}

// Only the function texts are edited with the left and right keys on this form.
constexpr FormEntry function_text(int row, int col, std::string P::* text) {
  // action_of tests cursor_keys_edit: where it is false, the left and right keys are ignored and
  // editing starts with a typed character.
  return {.kind = EntryKind::function_text, .row = row, .col = col, .text = text, .cursor_keys_edit = true};
}

// Sets `number` and leaves `single` null. Cut and pad are the same width, as they are for the
// counts below.
constexpr FormEntry number(int row, int col, double P::* value) {
  return {.kind = EntryKind::number, .row = row, .col = col, .number = value,
          .cut = kNumberFieldWidth, .pad = kNumberFieldWidth, .clears_ten_cells = true};
}

// Counts: the number text with spaces after it, cut to exactly `width`
// characters, the sign position included.
constexpr int kLinesWidth = 3;
// The sign takes one cell of each width, so a lines field has room for two digits and a points
// field for four.
constexpr int kPointsWidth = 5;

// The setting is a float, so it goes into `single` and `number` stays null. Code that reads a
// count has to look at which pointer is set, since EntryKind::count covers both.
constexpr FormEntry lines_count(int row, int col, float P::* value) {
  return {.kind = EntryKind::count, .row = row, .col = col, .single = value, .cut = kLinesWidth,
          .pad = kLinesWidth};
}

// The same kind as lines_count, but the setting is a double and goes into `number`.
constexpr FormEntry points_count(int row, int col, double P::* value) {
  return {.kind = EntryKind::count, .row = row, .col = col, .number = value, .cut = kPointsWidth,
          .pad = kPointsWidth};
}

// Holds the place of an entry that a kind lacks, so the entries after it keep the same number in
// both tables: t_min is entry 21 in each.
constexpr FormEntry unused{};

// The index is the entry number, so the order here is the order in which the down key visits the
// fields. Row and column have to match the place where the drawing tables write the value: the
// label "Surface    x = f(u,v) = " starts at column 1 and has 24 characters, so its field is at
// column 25. Change a label and its entry together.
constexpr EntryTable kParametricEntries{{
    unused,
    function_text(3, 25, &P::f_of_uv),
    function_text(4, 25, &P::g_of_uv),
    function_text(5, 25, &P::h_of_uv),
    choice(5, 7, kDrawSurfaceChoice),
    function_text(7, 23, &P::f_of_t),
    function_text(8, 23, &P::g_of_t),
    function_text(9, 23, &P::h_of_t),
    choice(9, 7, kDrawCurveChoice),
    choice(10, 65, kNotationChoice),
    choice(12, 65, kDisplayModeChoice),
    number(11, 17, &P::x_min),
    number(11, 38, &P::x_max),
    number(12, 17, &P::y_min),
    number(12, 38, &P::y_max),
    number(13, 17, &P::z_min),
    number(13, 38, &P::z_max),
    number(15, 17, &P::u_min),
    number(15, 38, &P::u_max),
    number(16, 17, &P::v_min),
    number(16, 38, &P::v_max),
    number(17, 17, &P::t_min),
    number(17, 38, &P::t_max),
    lines_count(19, 30, &P::u_lines),
    lines_count(20, 30, &P::v_lines),
    points_count(21, 35, &P::t_count),
    choice(23, 30, kGraphModeChoice),
    choice(24, 34, kColorModeChoice),
    choice(25, 26, kReturnToMenuChoice),
    choice(25, 47, kQuitChoice),
    choice(1, 51, kCoordKindChoice),
}};

// Each run of `unused` needs its rows in kEntrySkips3d, or the up and down keys would stop on an
// entry without a field. The text of f(x,y) is kept in f_of_x.
constexpr EntryTable kRectangularEntries{{
    unused,
    function_text(3, 25, &P::f_of_x),
    unused,
    unused,
    choice(5, 7, kDrawSurfaceChoice),
    function_text(7, 23, &P::f_of_t),
    function_text(8, 23, &P::g_of_t),
    function_text(9, 23, &P::h_of_t),
    choice(9, 7, kDrawCurveChoice),
    choice(10, 65, kNotationChoice),
    choice(12, 65, kDisplayModeChoice),
    number(11, 17, &P::x_min),
    number(11, 38, &P::x_max),
    number(12, 17, &P::y_min),
    number(12, 38, &P::y_max),
    number(13, 17, &P::z_min),
    number(13, 38, &P::z_max),
    unused,
    unused,
    unused,
    unused,
    number(17, 17, &P::t_min),
    number(17, 38, &P::t_max),
    lines_count(19, 30, &P::u_lines),  // lines in each direction
    unused,
    points_count(21, 35, &P::t_count),
    choice(23, 30, kGraphModeChoice),
    unused,  // color_mode keeps its value while hidden
    choice(25, 26, kReturnToMenuChoice),
    choice(25, 47, kQuitChoice),
    choice(1, 51, kCoordKindChoice),
}};

// --- drawing, section by section in the order the form is drawn ---

constexpr FormLine kParametricSurface[] = {
    text_line(3, 1, "Surface    x = f(u,v) = ", &P::f_of_uv),
    text_line(4, 1, " function: y = g(u,v) = ", &P::g_of_uv),
    text_line(5, 1, "Draw?      z = h(u,v) = ", &P::h_of_uv),
};
// Rows 4 and 5 have labels only, as this kind has a single function text. The answer to "Draw?" is
// written later, by kRectangularRightSide.
constexpr FormLine kRectangularSurface[] = {
    text_line(3, 1, "Surface    z = f(x,y) = ", &P::f_of_x),
    label_line(4, 1, " function:"),
    label_line(5, 1, "Draw?"),
};

// Both layouts use this section. Its labels have 22 characters, which puts the texts at column 23,
// as in entries 5 to 7.
constexpr FormLine kCurve[] = {
    text_line(7, 1, "Curve      x = f(t) = ", &P::f_of_t),
    text_line(8, 1, " function: y = g(t) = ", &P::g_of_t),
    text_line(9, 1, "Draw?      z = h(t) = ", &P::h_of_t),
};

// These lines start at column 1 and so end with a new line; the maxima on the same rows are placed
// by a later section from column 30.
constexpr FormLine kParametricLeftLimits[] = {
    number_line(11, 1, "Limits: min x = ", &P::x_min),
    number_line(12, 1, "        min y = ", &P::y_min),
    number_line(13, 1, "        min z = ", &P::z_min),
    number_line(15, 1, "        min u = ", &P::u_min),
    number_line(16, 1, "        min v = ", &P::v_min),
    number_line(17, 1, "        min t = ", &P::t_min),
};
// Rows 15 and 16 stay empty, so the limits of t are on row 17 for both kinds and entries 21 and 22
// have the same position in both tables.
constexpr FormLine kRectangularLeftLimits[] = {
    number_line(11, 1, "Limits: min x = ", &P::x_min),
    number_line(12, 1, "        min y = ", &P::y_min),
    number_line(13, 1, "        min z = ", &P::z_min),
    number_line(17, 1, "        min t = ", &P::t_min),
};

// The type of the setting picks the overload of number_line: float for the two line counts, double
// for t_count.
constexpr FormLine kParametricCounts[] = {
    number_line(19, 1, "No. of lines in dir. of u is ", &P::u_lines),
    number_line(20, 1, "No. of lines in dir. of v is ", &P::v_lines),
    number_line(21, 1, "No. of points on curve (t-values) ", &P::t_count),
};
// u_lines alone is shown, on row 19; row 20 stays empty, matching the unused entry 24.
constexpr FormLine kRectangularCounts[] = {
    number_line(19, 1, "No. of lines in each dir. is ", &P::u_lines),
    number_line(21, 1, "No. of points on curve (t-values) ", &P::t_count),
};

// Row 25 is written without line ends (draw_form_lines never ends a line there).
constexpr FormLine kParametricFixedLines[] = {
    choice_line(23, 1, "Draw new or over old graph?  ", kGraphModeChoice),
    choice_line(24, 1, "   Use the same or a new color?  ", kColorModeChoice),
    choice_line(25, 1, "Return to opening menu?  ", kReturnToMenuChoice),
    choice_line(25, 40, "quit?  ", kQuitChoice),
};
// A plain label takes the place of the colour question on row 24. Entry 27 is unused for this
// kind, so nothing on that row can be selected.
constexpr FormLine kRectangularFixedLines[] = {
    choice_line(23, 1, "Draw new or over old graph?  ", kGraphModeChoice),
    label_line(24, 1, "(Drawing over old graph is not recommended here.)"),
    choice_line(25, 1, "Return to opening menu?  ", kReturnToMenuChoice),
    choice_line(25, 40, "quit?  ", kQuitChoice),
};

// The edit mode on row 11 is drawn here but is no entry of the form: the mode toggle key changes
// it, whichever entry is selected. Its place has to agree with kFormTraits3d.
constexpr FormLine kNotationAndModeLine[] = {
    choice_line(10, 65, "", kNotationChoice, " logic"),
    choice_line(11, 65, "", kEditModeChoice, " mode"),
};

// Twelve lines from row 14 fill rows 14 to 25, so the panel can't start lower without running past
// the last row.
constexpr auto kHelpPanel = help_panel(14, "^G deletes character.;");

// No line here starts at column 1, so none ends with a new line. "max x = " has 8 characters from
// column 30, which puts the value at column 38, as in the entry table.
constexpr FormLine kParametricRightSide[] = {
    choice_line(12, 65, "", kDisplayModeChoice, " mode"),
    number_line(11, 30, "max x = ", &P::x_max),
    number_line(12, 30, "max y = ", &P::y_max),
    number_line(13, 30, "max z = ", &P::z_max),
    number_line(15, 30, "max u = ", &P::u_max),
    number_line(16, 30, "max v = ", &P::v_max),
    number_line(17, 30, "max t = ", &P::t_max),
    choice_line(5, 7, "", kDrawSurfaceChoice),  // in the spaces after "Draw?"
    choice_line(9, 7, "", kDrawCurveChoice),
};
// The parametric section without the rows of u and v; a change to a shared row belongs in both.
constexpr FormLine kRectangularRightSide[] = {
    choice_line(12, 65, "", kDisplayModeChoice, " mode"),
    number_line(11, 30, "max x = ", &P::x_max),
    number_line(12, 30, "max y = ", &P::y_max),
    number_line(13, 30, "max z = ", &P::z_max),
    number_line(17, 30, "max t = ", &P::t_max),
    choice_line(5, 7, "", kDrawSurfaceChoice),
    choice_line(9, 7, "", kDrawCurveChoice),
};

// The label has 50 characters, so the choice starts at column 51, where entry 30 has its field.
constexpr FormLine kTitle[] = {
    choice_line(1, 1, "               Coordinate system is 3-dimensional ", kCoordKindChoice),
};

// The order matters where sections overlap: the right side has to follow the surface and the
// curve, because their labels print blanks over the cells at column 7 where it writes the "Draw?"
// answers.
const FormLines kParametricLayout[] = {kParametricSurface,   kCurve,     kParametricLeftLimits,
                                       kParametricCounts,    kParametricFixedLines,
                                       kNotationAndModeLine, kHelpPanel, kParametricRightSide,
                                       kTitle};
// Keeps the order of the parametric layout, for the same reason.
const FormLines kRectangularLayout[] = {kRectangularSurface,  kCurve,     kRectangularLeftLimits,
                                        kRectangularCounts,   kRectangularFixedLines,
                                        kNotationAndModeLine, kHelpPanel, kRectangularRightSide,
                                        kTitle};

// A rectangular surface has no g, h, u, v, v-lines or colour question.
constexpr EntrySkip kEntrySkips3d[] = {
    {CoordKind::rectangular, 2, 4, 4},    {CoordKind::rectangular, 3, 1, 1},
    {CoordKind::rectangular, 17, 21, 21}, {CoordKind::rectangular, 20, 16, 16},
    {CoordKind::rectangular, 18, 19, 17}, {CoordKind::rectangular, 24, 25, 23},
    {CoordKind::rectangular, 27, 28, 26},
};

}  // namespace

// With these skips, down from entry 1 of a rectangular surface reaches 2 and lands on 4, and up
// from 4 reaches 3 and lands on 1. Likewise 16 and 21 are neighbours. A parametric surface has no
// skips and uses all 30 entries.
const EntryNumbering kNumbering3d{kEntryCount3d, kEntrySkips3d, form_entry_3d};

const FormEntry& form_entry_3d(CoordKind kind, int entry) {
  // Static, because the function returns a reference that has to stay valid after the call.
  static constexpr FormEntry none{};
  if (entry < 1 || entry > kEntryCount3d) return none;
  return kind == CoordKind::parametric ? kParametricEntries[entry] : kRectangularEntries[entry];
}

// Each array is turned into a span in its own branch, so the two layouts may differ in length.
std::span<const FormLines> layout_3d(CoordKind kind) {
  return kind == CoordKind::parametric ? std::span<const FormLines>(kParametricLayout)
                                       : std::span<const FormLines>(kRectangularLayout);
}

}  // namespace zylo
