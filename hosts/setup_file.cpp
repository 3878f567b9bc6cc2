// SPDX-License-Identifier: MIT
#include "hosts/setup_file.hpp"

#include "forms/setup_keys.hpp"
#include "hosts/script.hpp"

namespace zylo {

// Writes the keys from setup_keys as script text; the context overload gets its settings from
// settings_as_committed first.
std::string setup_script(const PlotSettings& settings) { return script_of_key_lines(setup_keys(settings)); }

std::string setup_script(const ProgramContext& ctx) { return setup_script(settings_as_committed(ctx)); }

}  // namespace zylo
