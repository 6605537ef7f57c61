#pragma once

#include <QString>

#include <exception>

namespace vt {

// What a screen says about a failure that is not the user's own doing (a busy or broken local
// database, a feature whose native side this device lacks, the network, the backend): one short
// sentence in Korean (`korean`) or English. The failure's own text is for the log, never for the
// screen. Any thread.
[[nodiscard]] QString failureCause(const std::exception_ptr& error, bool korean);

}  // namespace vt
