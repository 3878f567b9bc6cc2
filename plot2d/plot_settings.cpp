// SPDX-License-Identifier: MIT
#include "plot2d/plot_settings.hpp"

namespace zylo {

const char* coord_name_of(CoordKind kind) {
  switch (kind) {
    case CoordKind::parametric: return "parametric ";
    case CoordKind::rectangular: return "rectangular";
    case CoordKind::polar: return "polar      ";
  }
  return "parametric ";
}

void reset_settings(PlotSettings& settings) { settings = PlotSettings{}; }

}  // namespace zylo
