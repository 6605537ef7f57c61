#pragma once

#include "platform/errors/error.h"

namespace vt {

// A calendar request that got no complete answer within its deadline (the request was aborted).
// Code "network-error", as for any request left without an answer; the queue worker ends its
// flush on it, since a service that does not answer one request will not answer the next.
class CalendarRequestTimeoutError : public Error {
 public:
  explicit CalendarRequestTimeoutError(const QString& message) : Error(message, "network-error") {}
};

}  // namespace vt
