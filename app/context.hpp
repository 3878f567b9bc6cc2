#pragma once
// The one object that owns the program's records and the display. Every stage
// and procedure takes it by reference; a test builds a fresh one.
#include <string>

#include "app/settings.hpp"
#include "language/function_machine.hpp"
#include "plot2d/display_geometry.hpp"
#include "plot3d/plot3d_state.hpp"
#include "screen/screen.hpp"

namespace zylo {

struct ProgramContext {
  Screen screen;
  PlotSettings settings;
  PlotRequest request;
  FormState form;
  FunctionMachine functions;
  DisplayGeometry geometry;
  SavedPicture saved_picture;
  Plot3dState plot3d;
  std::string end_message;  // what the program wrote when it ended by itself, if anything
};

}  // namespace zylo
