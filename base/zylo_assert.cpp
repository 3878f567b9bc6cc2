// SPDX-License-Identifier: MIT
#include "base/zylo_assert.hpp"

#include <cstdio>
#include <cstdlib>

namespace zylo {

void assertion_failed(const char* condition, const char* file, int line) noexcept {
  std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
  // abort ends the process without unwinding, so no destructors run and nothing continues past the
  // broken invariant.
  std::abort();
}

}  // namespace zylo
