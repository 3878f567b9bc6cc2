// SPDX-License-Identifier: MIT
#include "plot3d/graph_kind.hpp"

#include <cmath>

namespace zylo {

int color_attribute(float color) {
  // Colours only ever step by one per plot; the clamp keeps the conversion defined.
  if (!(std::fabs(color) < 1e9f)) return 0;
  return static_cast<int>(color);
}

bool within_limits(double value, double limit_a, double limit_b) {
  if (limit_a <= limit_b) return limit_a <= value && value <= limit_b;
  return limit_b <= value && value <= limit_a;
}

}  // namespace zylo
