// SPDX-License-Identifier: MIT
#pragma once
// What a plot draws with, handed over by the dispatch: the display, the
// function slots, the settings it reads (and whose curve colours it steps),
// the display mode and its geometry, and the picture it draws over and saves.
#include "language/function_machine.hpp"
#include "plot2d/display_geometry.hpp"
#include "plot2d/display_modes.hpp"
#include "plot2d/plot_settings.hpp"
#include "screen/screen.hpp"

namespace zylo {

struct PlotParts {
  Screen& screen;
  FunctionMachine& functions;
  PlotSettings& settings;
  const DisplayMode& display;
  const DisplayGeometry& geometry;
  SavedPicture& saved_picture;
  bool over_old_graph;
};

}  // namespace zylo
