// SPDX-License-Identifier: MIT
#pragma once
// What must hold between any two keys, whatever the user typed.
#include <string>

#include "forms/context.hpp"

namespace zylo::soak {

// Empty when everything holds; otherwise what broke.
std::string check_invariants(const ProgramContext& ctx);

}  // namespace zylo::soak
