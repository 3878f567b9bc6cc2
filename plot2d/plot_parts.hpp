#pragma once
// What a plot draws with, handed over by the dispatch: the display, the
// function slots, the settings it reads (and whose curve colours it steps),
// the request, the display geometry, and the picture it draws over and saves.
#include "language/function_machine.hpp"
#include "plot2d/display_geometry.hpp"
#include "plot2d/plot_settings.hpp"
#include "screen/screen.hpp"

namespace zylo {

struct PlotParts {
  Screen& screen;
  FunctionMachine& functions;
  PlotSettings& settings;
  const PlotRequest& request;
  const DisplayGeometry& geometry;
  SavedPicture& saved_picture;
};

}  // namespace zylo
