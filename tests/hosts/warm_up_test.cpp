// SPDX-License-Identifier: MIT
// The warm-up run draws what it says and ends the program at its last key,
// so a host that runs it never waits on it.
#include <gtest/gtest.h>

#include "hosts/script.hpp"
#include "hosts/snap/script_run.hpp"
#include "hosts/warm_up.hpp"

namespace zylo {
namespace {

TEST(WarmUp, DrawsACurveAndASurfaceAndQuitsAtItsLastKey) {
  const ParsedScript parsed = parse_script(kWarmUpScript);
  ASSERT_TRUE(parsed.ok());
  std::string script(kWarmUpScript);
  // Pictures where the curve and the surface are finished.
  script.insert(script.find("<esc>x") + 5, "<snap curve>");
  script.insert(script.find("<esc>xx") + 6, "<snap surface>");
  const MemoryRun run = run_script_in_memory(parse_script(script).script);
  EXPECT_TRUE(run.result.ended_by_itself);
  EXPECT_EQ(run.result.unused_keys, 0u);
  const Screen* curve = run.pictures.find("curve");
  const Screen* surface = run.pictures.find("surface");
  ASSERT_TRUE(curve && surface);
  EXPECT_TRUE(curve->info.graphics);
  EXPECT_TRUE(surface->info.graphics);
  EXPECT_EQ(text_row(*curve, 23).substr(0, 13), "f(x) = sin x ");
}

}  // namespace
}  // namespace zylo
