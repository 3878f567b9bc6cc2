#pragma once
// RETURN on the coordinate-system entry of either form: the next of the five
// kinds of graph, 2-D parametric, rectangular and polar, then 3-D parametric
// and rectangular, and back to 2-D parametric.
#include "forms/context.hpp"
#include "forms/stage.hpp"

namespace zylo {

// Sets the next kind, its name and the active form, keeping every other
// setting, and returns the redraw of that form with its coordinate-system
// entry selected. `form_dimension` is the form RETURN was pressed on; a kind
// that form does not offer counts as parametric.
Stage next_kind_of_graph(ProgramContext& ctx, int form_dimension);

}  // namespace zylo
