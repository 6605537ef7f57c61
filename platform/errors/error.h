#pragma once

#include <QString>

#include <exception>
#include <stdexcept>
#include <string>

namespace vt {

// The base of every error the system throws. what() is the system's own message text; code() is
// an optional machine-readable code (a service's error code, an SQLite result code name, ...).
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message, std::string code = {});
  explicit Error(const QString& message, std::string code = {});

  [[nodiscard]] const std::string& code() const noexcept { return code_; }
  [[nodiscard]] QString message() const { return QString::fromUtf8(what()); }

 private:
  std::string code_;
};

// The text of any exception held by `error`: what() for std::exception, a fixed text otherwise.
[[nodiscard]] QString describeError(const std::exception_ptr& error);

}  // namespace vt
