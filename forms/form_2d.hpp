// SPDX-License-Identifier: MIT
#pragma once
// The two-dimensional set-up form.
#include "forms/context.hpp"
#include "forms/form_common.hpp"
#include "forms/stage.hpp"

namespace zylo {

Stage run_form_2d(ProgramContext& ctx, FormWayIn way_in);

}  // namespace zylo
