/*
 * Reports a failed thread check and ends the process.
 */
#include "platform/async/thread_check.h"

#include <cstdio>
#include <cstdlib>

namespace vt::detail {

void threadCheckFailed(const char* expected, const char* function, const char* file,
                       int line) noexcept {
  std::fprintf(stderr, "thread check failed: %s must run on %s (%s:%d)\n", function, expected, file,
               line);
  // abort() need not flush streams, so the message is pushed out first.
  std::fflush(stderr);
  std::abort();
}

}  // namespace vt::detail
