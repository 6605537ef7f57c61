#pragma once

#include "platform/errors/error.h"

namespace vt {

// A caller passed a value that the operation does not accept. The text is `message`; the
// parameter's name and the value given are kept beside it. Code "argument_error".
class ArgumentError : public Error {
 public:
  static constexpr const char* kCode = "argument_error";
  ArgumentError(QString name, QString value, const QString& message)
      : Error(message, kCode), name_(std::move(name)), value_(std::move(value)) {}

  [[nodiscard]] const QString& name() const { return name_; }
  [[nodiscard]] const QString& value() const { return value_; }

 private:
  QString name_;
  QString value_;
};

}  // namespace vt
