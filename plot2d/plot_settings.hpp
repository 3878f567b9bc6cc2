// SPDX-License-Identifier: MIT
#pragma once
// The settings of the set-up forms, which the plots read, and the request
// derived from them at every dispatch.
#include <string>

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

enum class CoordKind { parametric, rectangular, polar };

// The kind's name as the forms show and compare it (all eleven characters wide).
const char* coord_name_of(CoordKind kind);

struct PlotSettings {
  int dimension = 2;
  CoordKind coord_kind = CoordKind::parametric;
  std::string coord_name = "parametric ";
  std::string notation = "aos";
  std::string display_mode = "ega";
  std::string graph_mode = "new";
  std::string color_mode = "new ";
  std::string edit_mode = "insert";
  std::string return_to_menu = "no ";
  std::string quit = "no ";
  std::string draw_circles = "yes";
  std::string draw_surface = "yes";
  std::string draw_curve = "yes";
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
  char notation_letter = 'a';  // 'a' infix, 'r' postfix
  char display_letter = 'e';   // 'e' mode 9, 'h' mode 2, 'l' mode 1
  bool over_old_graph = false;
};

// Loads every default of PlotSettings; touches nothing else.
void reset_settings(PlotSettings& settings);

}  // namespace zylo
