// SPDX-License-Identifier: MIT
#include "forms/kind_ring.hpp"

namespace zylo {

namespace {

struct KindStep {
  KindOfGraph from;
  KindOfGraph to;
  Stage next;
};

// Each row's `to` is the `from` of the next row, and the last leads back to the first. `next` has
// to name the form of `to.dimension`.
constexpr KindStep kKindRing[kKindsOfGraph] = {
    {{2, CoordKind::parametric}, {2, CoordKind::rectangular}, Stage::form_2d_entry_1},
    {{2, CoordKind::rectangular}, {2, CoordKind::polar}, Stage::form_2d_entry_1},
    {{2, CoordKind::polar}, {3, CoordKind::parametric}, Stage::form_3d_entry_30},
    {{3, CoordKind::parametric}, {3, CoordKind::rectangular}, Stage::form_3d_entry_30},
    {{3, CoordKind::rectangular}, {2, CoordKind::parametric}, Stage::form_2d_entry_1},
};

// Looks for an exact match, then for the parametric kind of the same dimension: {3, polar} is
// taken as {3, parametric} and so leads to {3, rectangular}. A dimension other than 2 or 3 gives
// nullptr.
const KindStep* step_from(KindOfGraph from) {
  for (const KindStep& step : kKindRing)
    if (step.from == from) return &step;
  for (const KindStep& step : kKindRing)
    if (step.from == KindOfGraph{from.dimension, CoordKind::parametric}) return &step;
  return nullptr;
}

}  // namespace

KindOfGraph next_kind_of(KindOfGraph from) {
  const KindStep* step = step_from(from);
  return step ? step->to : kFirstKindOfGraph;
}

// Changes only coord_kind and dimension, and neither when no step is found.
Stage next_kind_of_graph(ProgramContext& ctx, int form_dimension) {
  PlotSettings& p = ctx.settings;
  const KindStep* step = step_from({form_dimension, p.coord_kind});
  if (!step) return Stage::form_2d_entry_1;  // no such form
  p.coord_kind = step->to.kind;
  p.dimension = step->to.dimension;
  return step->next;
}

}  // namespace zylo
