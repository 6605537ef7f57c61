#pragma once

#include <QString>

namespace vt {

// The calling thread's stack at this point, one frame a line ("#0 function+offset [address]"),
// innermost first, without the first `skipFrames` frames of the caller. Best effort: functions of
// the executable itself show as addresses unless it exports its symbols.
[[nodiscard]] QString currentStackTrace(int skipFrames = 0);

}  // namespace vt
