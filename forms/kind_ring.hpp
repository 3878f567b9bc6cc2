// SPDX-License-Identifier: MIT
#pragma once
// RETURN on the coordinate-system entry of either form: the next of the five
// kinds of graph, 2-D parametric, rectangular and polar, then 3-D parametric
// and rectangular, and back to 2-D parametric.
#include "forms/context.hpp"
#include "forms/stage.hpp"

namespace zylo {

// A kind of graph together with the form that shows it.
struct KindOfGraph {
  int dimension;
  CoordKind kind;
  bool operator==(const KindOfGraph&) const = default;
};

// Where the ring starts: the kind the 2-D form opens with after the defaults.
inline constexpr KindOfGraph kFirstKindOfGraph{2, CoordKind::parametric};
inline constexpr int kKindsOfGraph = 5;

// The kind RETURN on the coordinate-system entry of `from.dimension`'s form
// leads to; a kind that form does not offer counts as parametric.
KindOfGraph next_kind_of(KindOfGraph from);

// Sets the next kind and the active form, keeping every other
// setting, and returns the redraw of that form with its coordinate-system
// entry selected. `form_dimension` is the form RETURN was pressed on; a kind
// that form does not offer counts as parametric.
Stage next_kind_of_graph(ProgramContext& ctx, int form_dimension);

}  // namespace zylo
