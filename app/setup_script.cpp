/*
 * Turns plot settings into script text by way of their key lines.
 */
#include "app/setup_script.hpp"

#include "forms/setup_keys.hpp"
#include "screen/script.hpp"

namespace zylo {

std::string setup_script(const PlotSettings& settings) { return script_of_key_lines(setup_keys(settings)); }

}  // namespace zylo
