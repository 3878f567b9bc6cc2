#include "forms/kind_ring.hpp"

namespace zylo {

namespace {

struct KindStep {
  int dimension;
  CoordKind from;
  int to_dimension;
  CoordKind to;
  Stage next;
};

constexpr KindStep kKindRing[] = {
    {2, CoordKind::parametric, 2, CoordKind::rectangular, Stage::form_2d_entry_1},
    {2, CoordKind::rectangular, 2, CoordKind::polar, Stage::form_2d_entry_1},
    {2, CoordKind::polar, 3, CoordKind::parametric, Stage::form_3d_entry_30},
    {3, CoordKind::parametric, 3, CoordKind::rectangular, Stage::form_3d_entry_30},
    {3, CoordKind::rectangular, 2, CoordKind::parametric, Stage::form_2d_entry_1},
};

const KindStep* step_from(int dimension, CoordKind kind) {
  for (const KindStep& step : kKindRing)
    if (step.dimension == dimension && step.from == kind) return &step;
  return nullptr;
}

}  // namespace

Stage next_kind_of_graph(ProgramContext& ctx, int form_dimension) {
  PlotSettings& p = ctx.settings;
  const KindStep* step = step_from(form_dimension, p.coord_kind);
  if (!step) step = step_from(form_dimension, CoordKind::parametric);
  if (!step) return Stage::form_2d_entry_1;  // no such form
  p.coord_kind = step->to;
  p.coord_name = coord_name_of(step->to);
  p.dimension = step->to_dimension;
  return step->next;
}

}  // namespace zylo
