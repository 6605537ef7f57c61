#pragma once

#include "platform/errors/error.h"

namespace vt {

// A request the calendar service refused, with its HTTP status (401 and 403 mean the connection
// must be renewed, 429 rate limiting).
class CalendarApiRequestError : public Error {
 public:
  CalendarApiRequestError(int status, const QString& message)
      : Error(message, "calendar_api_request"), status_(status) {}

  [[nodiscard]] int status() const noexcept { return status_; }

 private:
  int status_;
};

}  // namespace vt
