// SPDX-License-Identifier: MIT
#include "forms/form_2d_layout.hpp"

#include <array>

#include "forms/help_panel.hpp"

namespace zylo {

namespace {

using P = PlotSettings;
using EntryTable = std::array<FormEntry, kEntryCount2d + 1>;  // index 0 unused

// Keeps the address of the choice, not a copy, so the choice must outlive the table. Left and
// right do not start the editor on such an entry, and store_field ignores it.
constexpr FormEntry choice(int row, int col, const Choice& choice) {
  return {.kind = EntryKind::choice, .row = row, .col = col, .choice = &choice};
}

// On this form the left and right keys edit the function texts and the limits.
constexpr FormEntry function_text(int row, int col, std::string P::* text) {
  return {.kind = EntryKind::function_text, .row = row, .col = col, .text = text, .cursor_keys_edit = true};
}

// A limit: ten cells are cleared when it is selected, as its first drawing
// may reach past the field.
constexpr FormEntry number(int row, int col, double P::* value) {
  // With cut and pad equal the field is exactly ten characters wide: a shorter text gets spaces, a
  // longer one loses digits but not its exponent. For example, 1.2345678E+020 becomes 1.234E+020.
  return {.kind = EntryKind::number, .row = row, .col = col, .number = value, .cut = kNumberFieldWidth,
          .pad = kNumberFieldWidth, .clears_ten_cells = true, .cursor_keys_edit = true};
}

// pixel_step and t_count: the number text cut to 5 characters, in a 10-character field.
constexpr FormEntry count(int row, int col, double P::* value) {
  // Cut and pad differ here: the text 1234567 shows as 12345 and five spaces, which leaves ten
  // positions for typing. Left and right do not start the editor, but a typed key still can.
  return {.kind = EntryKind::count, .row = row, .col = col, .number = value, .cut = 5,
          .pad = kNumberFieldWidth};
}

// The polar graph's pixel_step stands among the limits and is edited like them.
constexpr FormEntry count_among_limits(int row, int col, double P::* value) {
  FormEntry entry = count(row, col, value);
  entry.clears_ten_cells = true;
  entry.cursor_keys_edit = true;
  return entry;
}

// Fills index 0 and the numbers a kind has no entry for, so that later entries keep their numbers.
constexpr FormEntry unused{};

// The index is the entry number, so the order of the rows matters to the skips below and to code
// that names an entry by number, such as the test for entry 1. Entries 13 to 16 are the same
// choices at the same places in all three tables.
constexpr EntryTable kParametricEntries{{
    unused,
    choice(1, 51, kCoordKindChoice),
    function_text(3, 23, &P::f_of_t),
    function_text(4, 23, &P::g_of_t),
    choice(5, 65, kNotationChoice),
    choice(7, 65, kDisplayModeChoice),
    number(8, 17, &P::x_min),
    number(8, 38, &P::x_max),
    number(9, 17, &P::y_min),
    number(9, 38, &P::y_max),
    number(10, 17, &P::t_min),
    number(10, 38, &P::t_max),
    count(11, 20, &P::t_count),
    choice(21, 30, kGraphModeChoice),
    choice(22, 34, kColorModeChoice),
    choice(23, 26, kReturnToMenuChoice),
    choice(23, 52, kQuitChoice),
}};

// Entry 3 is empty because there is one function, 10 and 11 because there are no limits for t.
// Entry 12 holds pixel_step where the parametric table holds t_count.
constexpr EntryTable kRectangularEntries{{
    unused,
    choice(1, 51, kCoordKindChoice),
    function_text(4, 23, &P::f_of_x),
    unused,
    choice(5, 65, kNotationChoice),
    choice(7, 65, kDisplayModeChoice),
    number(8, 17, &P::x_min),
    number(8, 38, &P::x_max),
    number(9, 17, &P::y_min),
    number(9, 38, &P::y_max),
    unused,
    unused,
    count(12, 30, &P::pixel_step),
    choice(21, 30, kGraphModeChoice),
    choice(22, 34, kColorModeChoice),
    choice(23, 26, kReturnToMenuChoice),
    choice(23, 52, kQuitChoice),
}};

// The radius limit is kept in y_max, the setting the other kinds use as their upper y limit. From
// entry 6 to 12 the numbers mean something else than in the other tables, so find an entry by its
// setting rather than by a number learned from another kind.
constexpr EntryTable kPolarEntries{{
    unused,
    choice(1, 51, kCoordKindChoice),
    function_text(4, 23, &P::f_of_t),
    unused,
    choice(5, 65, kNotationChoice),
    choice(7, 65, kDisplayModeChoice),
    number(9, 26, &P::y_max),  // maximum radius
    count_among_limits(11, 30, &P::pixel_step),
    unused,
    unused,
    number(13, 12, &P::t_min),  // start
    number(13, 37, &P::t_max),  // finish
    choice(14, 26, kDrawCirclesChoice),
    choice(21, 30, kGraphModeChoice),
    choice(22, 34, kColorModeChoice),
    choice(23, 26, kReturnToMenuChoice),
    choice(23, 52, kQuitChoice),
}};

// --- drawing, section by section in the order the form is drawn ---

constexpr FormLine kTitle[] = {
    choice_line(1, 1, "               Coordinate system is 2-dimensional ", kCoordKindChoice),
};

// A value follows its label, so the line's column plus the label's length must equal the column in
// the entry table. Here the label has 22 characters and starts at column 1, so the field is at
// column 23. Changing a label means changing the entry as well.
constexpr FormLine kParametricFunctions[] = {
    text_line(3, 1, "Curve      x = f(t) = ", &P::f_of_t),
    text_line(4, 1, " function: y = g(t) = ", &P::g_of_t),
};
constexpr FormLine kPolarFunctions[] = {
    label_line(3, 1, "Curve"),
    text_line(4, 1, " function: r = f(t) = ", &P::f_of_t),
    label_line(5, 1, "Theta (t) is measured in radians."),
};
constexpr FormLine kRectangularFunctions[] = {
    label_line(3, 1, "Curve"),
    text_line(4, 1, " function: y = f(x) = ", &P::f_of_x),
};

constexpr FormLine kParametricLimits[] = {
    number_line(8, 1, "Limits: min x = ", &P::x_min),
    number_line(9, 1, "        min y = ", &P::y_min),
    number_line(10, 1, "        min t = ", &P::t_min),
    number_line(11, 1, "How many t-values? ", &P::t_count),
};
constexpr FormLine kRectangularLimits[] = {
    number_line(8, 1, "Limits: min x = ", &P::x_min),
    number_line(9, 1, "        min y = ", &P::y_min),
    label_line(10, 1, "There are 640 pixels across"),
    label_line(11, 1, " the screen in EGA mode."),
    number_line(12, 1, "Plot every nth pixel for n = ", &P::pixel_step),
};
// Two units meet on this form: the function takes t in radians, while start and finish are given
// in revolutions, so a finish of 1 is one full turn.
constexpr FormLine kPolarLimits[] = {
    number_line(9, 1, "Limits: maximum radius = ", &P::y_max),
    label_line(10, 1, "There are 2880 pixels allotted."),
    number_line(11, 1, "Plot every nth pixel for n = ", &P::pixel_step),
    label_line(12, 1, "limits are measured in revolutions:"),
    number_line(13, 1, "Start: t = ", &P::t_min),
    choice_line(14, 1, "Plot coordinate circles? ", kDrawCirclesChoice),
};

constexpr FormLine kFixedLines[] = {
    choice_line(21, 1, "Draw new or over old graph?  ", kGraphModeChoice),
    choice_line(22, 1, "   Use the same or a new color?  ", kColorModeChoice),
    choice_line(23, 1, "Return to opening menu?  ", kReturnToMenuChoice),
    choice_line(23, 45, "quit?  ", kQuitChoice),
};

// The edit mode has a line but no entry, so it cannot be selected; toggle_edit_mode rewrites it at
// the position given in the form's traits.
constexpr FormLine kNotationAndModeLine[] = {
    choice_line(5, 65, "", kNotationChoice, " logic"),
    choice_line(6, 65, "", kEditModeChoice, " mode"),
};

constexpr auto kHelpPanel = help_panel(10);

constexpr FormLine kDisplayModeLine[] = {
    choice_line(7, 65, "", kDisplayModeChoice, " mode"),
};

// Labels start at column 30 and have 8 characters, which puts the fields at column 38, as in the
// entry table.
constexpr FormLine kParametricRightLimits[] = {
    number_line(8, 30, "max x = ", &P::x_max),
    number_line(9, 30, "max y = ", &P::y_max),
    number_line(10, 30, "max t = ", &P::t_max),
};
constexpr FormLine kRectangularRightLimits[] = {
    number_line(8, 30, "max x = ", &P::x_max),
    number_line(9, 30, "max y = ", &P::y_max),
};
constexpr FormLine kPolarRightLimits[] = {
    number_line(13, 25, "Finish: t = ", &P::t_max),
};

// The order is the drawing order. The right-hand limits come after the left-hand ones on the same
// rows, so a long minimum written in full cannot cover the label of its maximum.
const FormLines kParametricLayout[] = {kTitle,      kParametricFunctions,  kParametricLimits,
                                       kFixedLines, kNotationAndModeLine,  kHelpPanel,
                                       kDisplayModeLine, kParametricRightLimits};
const FormLines kRectangularLayout[] = {kTitle,      kRectangularFunctions, kRectangularLimits,
                                        kFixedLines, kNotationAndModeLine,  kHelpPanel,
                                        kDisplayModeLine, kRectangularRightLimits};
const FormLines kPolarLayout[] = {kTitle,      kPolarFunctions,      kPolarLimits,
                                  kFixedLines, kNotationAndModeLine, kHelpPanel,
                                  kDisplayModeLine, kPolarRightLimits};

// Each row gives a kind, an unused entry and the two shown entries to go to instead. For a single
// gap these are its neighbours: 3 leads to 4 or 2. A gap of two is crossed whole: in the
// rectangular form, coming from 9 lands on 10 and goes on to 12, coming from 12 lands on 11 and
// goes back to 9. A change of the unused rows in the tables needs a matching change here.
constexpr EntrySkip kEntrySkips2d[] = {
    {CoordKind::rectangular, 3, 4, 2},   {CoordKind::polar, 3, 4, 2},
    {CoordKind::rectangular, 10, 12, 12}, {CoordKind::rectangular, 11, 9, 9},
    {CoordKind::polar, 8, 10, 10},        {CoordKind::polar, 9, 7, 7},
};

}  // namespace

const EntryNumbering kNumbering2d{kEntryCount2d, kEntrySkips2d, form_entry_2d};

// Returns a reference into the static tables, or to a static empty entry of kind unused, so it
// stays valid after the call. Entry 0 and numbers past the last one get the empty entry.
const FormEntry& form_entry_2d(CoordKind kind, int entry) {
  static constexpr FormEntry none{};
  if (entry < 1 || entry > kEntryCount2d) return none;
  switch (kind) {
    case CoordKind::parametric: return kParametricEntries[entry];
    case CoordKind::rectangular: return kRectangularEntries[entry];
    case CoordKind::polar: return kPolarEntries[entry];
  }
  return none;
}

std::span<const FormLines> layout_2d(CoordKind kind) {
  switch (kind) {
    case CoordKind::parametric: return kParametricLayout;
    case CoordKind::rectangular: return kRectangularLayout;
    case CoordKind::polar: return kPolarLayout;
  }
  // Reached only by a value outside the three kinds. Such a form is drawn as parametric, although
  // form_entry_2d finds no entries for it.
  return kParametricLayout;
}

}  // namespace zylo
