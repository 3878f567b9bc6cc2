// SPDX-License-Identifier: MIT
#pragma once
// The one object that owns the program's records and the display. Every stage
// and procedure takes it by reference; a test builds a fresh one.
#include <string>

#include "forms/form_state.hpp"
#include "language/function_machine.hpp"
#include "plot2d/display_geometry.hpp"
#include "plot2d/plot_parts.hpp"
#include "plot2d/plot_settings.hpp"
#include "plot3d/plot3d_state.hpp"
#include "screen/screen.hpp"

namespace zylo {

struct ProgramContext {
  Screen screen;
  PlotSettings settings;
  PlotRequest request;
  FormState form;
  FunctionMachine functions;
  SavedPicture saved_picture;
  Plot3dState plot3d;
};

// The parts of the context that a plot uses, on the display mode of the dispatch.
inline PlotParts plot_parts(ProgramContext& ctx, const DisplayMode& display) {
  return {ctx.screen,       ctx.functions,     ctx.settings, display,
          display.geometry, ctx.saved_picture, ctx.request.over_old_graph};
}

}  // namespace zylo
