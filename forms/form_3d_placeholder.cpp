// Stand-in until the set-up forms exist: the form start's red screen, waiting
// for a key. It is not a form and does not pretend to be one.
#include "forms/forms.hpp"

namespace zylo {

namespace {

Stage placeholder_form(ProgramContext& ctx, Stage again) {
  Screen& s = ctx.screen;
  set_screen_mode(s, 2);
  set_screen_mode(s, 0);
  set_color(s, 11, 4);
  clear_screen(s);
  const std::string key = wait_key(s);
  if (key == keys::esc) return Stage::ended;
  return again;
}

}  // namespace

Stage run_form_2d(ProgramContext& ctx, FormWayIn) { return placeholder_form(ctx, Stage::form_2d_start); }
Stage run_form_3d(ProgramContext& ctx, FormWayIn) { return placeholder_form(ctx, Stage::form_3d_start); }

}  // namespace zylo
