// SPDX-License-Identifier: MIT
#pragma once
// The settings of the set-up forms, which the plots read, and the request
// derived from them at every dispatch. A choice is held as what it means;
// its text is drawn by the forms, from their tables (forms/choices.hpp).
#include <string>

#include "language/token_code.hpp"

namespace zylo {

// The most t values of a curve and the most mesh lines of a surface in one
// direction: the dispatch clamps larger entries to them, and the plotters
// and the tables of the 3-D plots rely on it.
inline constexpr double kMostTValues = 1000;
inline constexpr int kMostMeshLines = 80;

// Curve colours of "ega": a 2-D curve steps from 10 to 15 and round again;
// a parametric surface steps from 10 to 13. The second colour alternates
// between 14 and 15.
inline constexpr int kFirstEgaCurveColor = 10;
inline constexpr int kLastEgaCurveColor = 15;
inline constexpr int kLastEgaSurfaceColor = 13;
inline constexpr int kEgaSecondColorSum = 14 + 15;

// The enumerations list their values in the order RETURN steps through them
// on the forms.
enum class CoordKind { parametric, rectangular, polar };
enum class DisplayKind { ega, cga_lo, cga_hi };  // the rows of kDisplayModes
enum class GraphMode { new_graph, over_old };   // draw a new graph or over the old one
enum class ColorMode { same, new_color };       // the curve's colour: the last one's or the next
enum class EditMode { insert, overwrite };      // how the field editor types

struct PlotSettings {
  int dimension = 2;
  CoordKind coord_kind = CoordKind::parametric;
  Notation notation = Notation::infix;
  DisplayKind display_mode = DisplayKind::ega;
  GraphMode graph_mode = GraphMode::new_graph;
  ColorMode color_mode = ColorMode::new_color;
  EditMode edit_mode = EditMode::insert;
  bool return_to_menu = false;
  bool quit = false;
  bool draw_circles = true;
  bool draw_surface = true;
  bool draw_curve = true;
  std::string f_of_x = "x";
  std::string f_of_t = "t";
  std::string g_of_t = "t";
  std::string h_of_t = "t";
  std::string f_of_uv = "u";
  std::string g_of_uv = "u";
  std::string h_of_uv = "u";
  double x_min = 0, x_max = 1;
  double y_min = 0, y_max = 1;
  double z_min = 0, z_max = 1;
  double u_min = 0, u_max = 1;
  double v_min = 0, v_max = 1;
  double t_min = 0, t_max = 1;
  double pixel_step = 10;
  double t_count = 40;
  float u_lines = 20;
  float v_lines = 20;
  float curve_color = kFirstEgaCurveColor;
  float second_color = kLastEgaCurveColor;
  bool operator==(const PlotSettings&) const = default;
};

struct PlotRequest {
  bool over_old_graph = false;
};

// Loads every default of PlotSettings; touches nothing else.
void reset_settings(PlotSettings& settings);

}  // namespace zylo
