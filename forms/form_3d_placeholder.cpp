// Stand-in until the three-dimensional form exists: its start's red screen,
// waiting for a key, after which the 2-D form comes back with every setting
// kept. It is not a form and does not pretend to be one.
#include "forms/form_common.hpp"
#include "forms/forms.hpp"

namespace zylo {

Stage run_form_3d(ProgramContext& ctx, FormWayIn) {
  form_start_screen(ctx);
  clear_screen(ctx.screen);
  wait_key(ctx.screen);
  ctx.settings.dimension = 2;  // the kind is parametric, as RETURN left it
  return Stage::form_2d_entry_1;
}

}  // namespace zylo
