// SPDX-License-Identifier: MIT
#include "forms/form_3d_layout.hpp"

#include <array>

#include "forms/help_panel.hpp"

namespace zylo {

namespace {

using P = PlotSettings;
using EntryTable = std::array<FormEntry, kEntryCount3d + 1>;  // index 0 unused

constexpr FormEntry choice(int row, int col, std::string P::* text, const ChoiceRing* ring = nullptr) {
  return {.kind = EntryKind::choice, .row = row, .col = col, .text = text, .ring = ring};
}

// Only the function texts are edited with the left and right keys on this form.
constexpr FormEntry function_text(int row, int col, std::string P::* text) {
  return {.kind = EntryKind::function_text, .row = row, .col = col, .text = text, .cursor_keys_edit = true};
}

constexpr FormEntry number(int row, int col, double P::* value) {
  return {.kind = EntryKind::number, .row = row, .col = col, .number = value,
          .cut = kNumberFieldWidth, .pad = kNumberFieldWidth, .clears_ten_cells = true};
}

// Counts: the number text with spaces after it, cut to exactly `width`
// characters, the sign position included.
constexpr int kLinesWidth = 3;
constexpr int kPointsWidth = 5;

constexpr FormEntry lines_count(int row, int col, float P::* value) {
  return {.kind = EntryKind::count, .row = row, .col = col, .single = value, .cut = kLinesWidth,
          .pad = kLinesWidth};
}

constexpr FormEntry points_count(int row, int col, double P::* value) {
  return {.kind = EntryKind::count, .row = row, .col = col, .number = value, .cut = kPointsWidth,
          .pad = kPointsWidth};
}

constexpr FormEntry unused{};

constexpr EntryTable kParametricEntries{{
    unused,
    function_text(3, 25, &P::f_of_uv),
    function_text(4, 25, &P::g_of_uv),
    function_text(5, 25, &P::h_of_uv),
    choice(5, 7, &P::draw_surface, &kYesNo),
    function_text(7, 23, &P::f_of_t),
    function_text(8, 23, &P::g_of_t),
    function_text(9, 23, &P::h_of_t),
    choice(9, 7, &P::draw_curve, &kYesNo),
    choice(10, 65, &P::notation, &kNotation),
    choice(12, 65, &P::display_mode, &kDisplayMode),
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
    choice(23, 30, &P::graph_mode, &kNewOld),
    choice(24, 34, &P::color_mode, &kSameNew),
    choice(25, 26, &P::return_to_menu, &kYesNo),
    choice(25, 47, &P::quit, &kYesNo),
    choice(1, 51, &P::coord_name),
}};

constexpr EntryTable kRectangularEntries{{
    unused,
    function_text(3, 25, &P::f_of_x),
    unused,
    unused,
    choice(5, 7, &P::draw_surface, &kYesNo),
    function_text(7, 23, &P::f_of_t),
    function_text(8, 23, &P::g_of_t),
    function_text(9, 23, &P::h_of_t),
    choice(9, 7, &P::draw_curve, &kYesNo),
    choice(10, 65, &P::notation, &kNotation),
    choice(12, 65, &P::display_mode, &kDisplayMode),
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
    choice(23, 30, &P::graph_mode, &kNewOld),
    unused,  // color_mode keeps its value while hidden
    choice(25, 26, &P::return_to_menu, &kYesNo),
    choice(25, 47, &P::quit, &kYesNo),
    choice(1, 51, &P::coord_name),
}};

// --- drawing, section by section in the order the form is drawn ---

constexpr FormLine kParametricSurface[] = {
    {3, 1, "Surface    x = f(u,v) = ", &P::f_of_uv},
    {4, 1, " function: y = g(u,v) = ", &P::g_of_uv},
    {5, 1, "Draw?      z = h(u,v) = ", &P::h_of_uv},
};
constexpr FormLine kRectangularSurface[] = {
    {3, 1, "Surface    z = f(x,y) = ", &P::f_of_x},
    {4, 1, " function:"},
    {5, 1, "Draw?"},
};

constexpr FormLine kCurve[] = {
    {7, 1, "Curve      x = f(t) = ", &P::f_of_t},
    {8, 1, " function: y = g(t) = ", &P::g_of_t},
    {9, 1, "Draw?      z = h(t) = ", &P::h_of_t},
};

constexpr FormLine kParametricLeftLimits[] = {
    {11, 1, "Limits: min x = ", nullptr, &P::x_min},
    {12, 1, "        min y = ", nullptr, &P::y_min},
    {13, 1, "        min z = ", nullptr, &P::z_min},
    {15, 1, "        min u = ", nullptr, &P::u_min},
    {16, 1, "        min v = ", nullptr, &P::v_min},
    {17, 1, "        min t = ", nullptr, &P::t_min},
};
constexpr FormLine kRectangularLeftLimits[] = {
    {11, 1, "Limits: min x = ", nullptr, &P::x_min},
    {12, 1, "        min y = ", nullptr, &P::y_min},
    {13, 1, "        min z = ", nullptr, &P::z_min},
    {17, 1, "        min t = ", nullptr, &P::t_min},
};

constexpr FormLine kParametricCounts[] = {
    {19, 1, "No. of lines in dir. of u is ", nullptr, nullptr, &P::u_lines},
    {20, 1, "No. of lines in dir. of v is ", nullptr, nullptr, &P::v_lines},
    {21, 1, "No. of points on curve (t-values) ", nullptr, &P::t_count},
};
constexpr FormLine kRectangularCounts[] = {
    {19, 1, "No. of lines in each dir. is ", nullptr, nullptr, &P::u_lines},
    {21, 1, "No. of points on curve (t-values) ", nullptr, &P::t_count},
};

// Row 25 is written without line ends (draw_form_lines never ends a line there).
constexpr FormLine kParametricFixedLines[] = {
    {23, 1, "Draw new or over old graph?  ", &P::graph_mode},
    {24, 1, "   Use the same or a new color?  ", &P::color_mode},
    {25, 1, "Return to opening menu?  ", &P::return_to_menu},
    {25, 40, "quit?  ", &P::quit},
};
constexpr FormLine kRectangularFixedLines[] = {
    {23, 1, "Draw new or over old graph?  ", &P::graph_mode},
    {24, 1, "(Drawing over old graph is not recommended here.)"},
    {25, 1, "Return to opening menu?  ", &P::return_to_menu},
    {25, 40, "quit?  ", &P::quit},
};

constexpr FormLine kNotationAndModeLine[] = {
    {10, 65, "", &P::notation, nullptr, nullptr, " logic"},
    {11, 65, "", &P::edit_mode, nullptr, nullptr, " mode"},
};

constexpr auto kHelpPanel = help_panel(14, "^G deletes character.;");

constexpr FormLine kParametricRightSide[] = {
    {12, 65, "", &P::display_mode, nullptr, nullptr, " mode"},
    {11, 30, "max x = ", nullptr, &P::x_max},
    {12, 30, "max y = ", nullptr, &P::y_max},
    {13, 30, "max z = ", nullptr, &P::z_max},
    {15, 30, "max u = ", nullptr, &P::u_max},
    {16, 30, "max v = ", nullptr, &P::v_max},
    {17, 30, "max t = ", nullptr, &P::t_max},
    {5, 7, "", &P::draw_surface},  // in the spaces after "Draw?"
    {9, 7, "", &P::draw_curve},
};
constexpr FormLine kRectangularRightSide[] = {
    {12, 65, "", &P::display_mode, nullptr, nullptr, " mode"},
    {11, 30, "max x = ", nullptr, &P::x_max},
    {12, 30, "max y = ", nullptr, &P::y_max},
    {13, 30, "max z = ", nullptr, &P::z_max},
    {17, 30, "max t = ", nullptr, &P::t_max},
    {5, 7, "", &P::draw_surface},
    {9, 7, "", &P::draw_curve},
};

constexpr FormLine kTitle[] = {
    {1, 1, "               Coordinate system is 3-dimensional ", &P::coord_name},
};

const FormLines kParametricLayout[] = {kParametricSurface,   kCurve,     kParametricLeftLimits,
                                       kParametricCounts,    kParametricFixedLines,
                                       kNotationAndModeLine, kHelpPanel, kParametricRightSide,
                                       kTitle};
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

const EntryNumbering kNumbering3d{kEntryCount3d, kEntrySkips3d, form_entry_3d};

const FormEntry& form_entry_3d(CoordKind kind, int entry) {
  static constexpr FormEntry none{};
  if (entry < 1 || entry > kEntryCount3d) return none;
  return kind == CoordKind::parametric ? kParametricEntries[entry] : kRectangularEntries[entry];
}

std::span<const FormLines> layout_3d(CoordKind kind) {
  return kind == CoordKind::parametric ? std::span<const FormLines>(kParametricLayout)
                                       : std::span<const FormLines>(kRectangularLayout);
}

}  // namespace zylo
