// SPDX-License-Identifier: MIT
// ZYLO_ASSERT: on where the build checks invariants (sanitize, fuzz), off in release.
#include <gtest/gtest.h>

#include "base/zylo_assert.hpp"

namespace zylo {
namespace {

int evaluations = 0;
bool counted(bool value) {
  ++evaluations;
  return value;
}

TEST(ZyloAssert, HoldingInvariantPasses) {
  evaluations = 0;
  ZYLO_ASSERT(counted(true));
#if defined(ZYLO_ASSERTS)
  EXPECT_EQ(evaluations, 1);
#else
  EXPECT_EQ(evaluations, 0) << "release builds do not evaluate the condition";
#endif
}

#if defined(ZYLO_ASSERTS)
TEST(ZyloAssertDeathTest, BrokenInvariantAbortsNamingIt) {
  EXPECT_DEATH(ZYLO_ASSERT(1 + 1 == 3), "invariant broken: 1 \\+ 1 == 3");
}
#endif

}  // namespace
}  // namespace zylo
