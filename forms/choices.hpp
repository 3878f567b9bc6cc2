// SPDX-License-Identifier: MIT
#pragma once
// The choices of the set-up forms: for each choice setting, the texts the
// forms draw for its values, padded as they are drawn ("no " as wide as
// "yes"), in the order RETURN steps through them. The settings hold what
// the values mean (plot2d/plot_settings.hpp); these tables are the only
// place their texts are written.
#include <array>
#include <type_traits>

#include "plot2d/display_modes.hpp"
#include "plot2d/plot_settings.hpp"

namespace zylo {

struct Choice {
  std::array<const char*, 3> texts;  // of the values, in RETURN order
  int count;
  int (*value_of)(const PlotSettings& settings);         // the index of the setting's value
  void (*set_value)(PlotSettings& settings, int value);  // stores the value of an index
  const char* suffix = nullptr;      // written after a new value, in the form colours
  bool first_resets_colors = false;  // becoming the first value resets the curve colours
  bool steps_on_return = true;       // the common RETURN rule changes it
};

// The text of the setting's value, as the form draws it.
inline const char* choice_text(const Choice& choice, const PlotSettings& settings) {
  return choice.texts[choice.value_of(settings)];
}

namespace choice_access {

// An enumeration's values are its indices; a yes/no answer is yes first.
template <auto Member>
int enum_value(const PlotSettings& p) {
  return static_cast<int>(p.*Member);
}
template <auto Member>
void set_enum(PlotSettings& p, int value) {
  p.*Member = static_cast<std::remove_cvref_t<decltype(p.*Member)>>(value);
}
template <bool PlotSettings::*Member>
int yes_no_value(const PlotSettings& p) {
  return p.*Member ? 0 : 1;
}
template <bool PlotSettings::*Member>
void set_yes_no(PlotSettings& p, int value) {
  p.*Member = value == 0;
}

template <auto Member>
constexpr Choice enum_choice(std::array<const char*, 3> texts, int count) {
  return {texts, count, enum_value<Member>, set_enum<Member>};
}
template <bool PlotSettings::*Member>
constexpr Choice yes_no_choice() {
  return {{"yes", "no "}, 2, yes_no_value<Member>, set_yes_no<Member>};
}

}  // namespace choice_access

// The three kind names are all eleven characters wide; RETURN on the
// coordinate-system entry goes round the kind ring (forms/kind_ring.hpp).
inline constexpr Choice kCoordKindChoice = [] {
  Choice c = choice_access::enum_choice<&PlotSettings::coord_kind>({"parametric ", "rectangular", "polar      "}, 3);
  c.steps_on_return = false;
  return c;
}();
inline constexpr Choice kNotationChoice = choice_access::enum_choice<&PlotSettings::notation>({"aos", "rpn"}, 2);
// " mode   " wipes what is left of a longer previous value.
inline constexpr Choice kDisplayModeChoice = [] {
  Choice c = choice_access::enum_choice<&PlotSettings::display_mode>(
      {kDisplayModes[0].name, kDisplayModes[1].name, kDisplayModes[2].name}, 3);
  c.suffix = " mode   ";
  c.first_resets_colors = true;
  return c;
}();
inline constexpr Choice kGraphModeChoice = choice_access::enum_choice<&PlotSettings::graph_mode>({"new", "old"}, 2);
inline constexpr Choice kColorModeChoice = choice_access::enum_choice<&PlotSettings::color_mode>({"same", "new "}, 2);
// Changed by ^V and Ins, not RETURN; shown on the mode line.
inline constexpr Choice kEditModeChoice = [] {
  Choice c = choice_access::enum_choice<&PlotSettings::edit_mode>({"insert", "overwrite"}, 2);
  c.steps_on_return = false;
  return c;
}();
inline constexpr Choice kReturnToMenuChoice = choice_access::yes_no_choice<&PlotSettings::return_to_menu>();
inline constexpr Choice kQuitChoice = choice_access::yes_no_choice<&PlotSettings::quit>();
inline constexpr Choice kDrawCirclesChoice = choice_access::yes_no_choice<&PlotSettings::draw_circles>();
inline constexpr Choice kDrawSurfaceChoice = choice_access::yes_no_choice<&PlotSettings::draw_surface>();
inline constexpr Choice kDrawCurveChoice = choice_access::yes_no_choice<&PlotSettings::draw_curve>();

static_assert(static_cast<int>(CoordKind::polar) == 2 && static_cast<int>(Notation::postfix) == 1 &&
                  static_cast<int>(DisplayKind::cga_hi) == 2 && static_cast<int>(GraphMode::over_old) == 1 &&
                  static_cast<int>(ColorMode::new_color) == 1 && static_cast<int>(EditMode::overwrite) == 1,
              "the enumerations list their values in the order of the texts");

}  // namespace zylo
