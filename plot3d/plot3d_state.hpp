// SPDX-License-Identifier: MIT
#pragma once
// State the three-dimensional plots keep between plots: the values of the last
// two grid rows and the floating horizon. Nothing here is cleared by a new plot
// except `HorizonTable::is_set`; the loops' own conditions keep left-over
// values from being used.
#include <array>

#include "plot2d/plot_settings.hpp"

namespace zylo {

constexpr int kMeshPoints = kMostMeshLines + 1;         // grid points along one direction
constexpr int kHorizonStrips = 3 * kMostMeshLines + 1;  // strips 0..240

// One grid point of the last row with a given parity.
struct GridPoint {
  double valid = 0;   // 1 or 0
  double mark = 0;    // surface z = f(x,y): +1 seen from below, -1 from above, 0 hidden
  double column = 0;  // parametric surface: screen column (a single-precision value)
  float row = 0;      // screen row
};

// For each grid point along a row, the last row of parity 0 and of parity 1.
struct PointRows {
  std::array<std::array<GridPoint, 2>, kMeshPoints> point{};
  GridPoint& at(int index, int parity) { return point[index][parity]; }
};

// Per strip of screen columns: the lowest and highest screen rows seen so far.
struct HorizonTable {
  std::array<double, kHorizonStrips> is_set{};
  std::array<double, kHorizonStrips> lowest{};   // largest screen row
  std::array<double, kHorizonStrips> highest{};  // smallest screen row
};

struct Plot3dState {
  PointRows rows;
  HorizonTable horizon;
};

}  // namespace zylo
