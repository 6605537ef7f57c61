#pragma once

#include "platform/errors/error.h"

#include <string>

namespace vt::firestore {

// A failure of a Cloud Firestore operation. code() is the service's status as the Firebase SDKs
// name it ("permission-denied", "unavailable", "invalid-argument", ...); what() is the service's
// message, or a description of the status when the service sent none.
class FirestoreError : public Error {
 public:
  static constexpr const char* kInvalidArgument = "invalid-argument";
  static constexpr const char* kNotFound = "not-found";
  static constexpr const char* kUnavailable = "unavailable";
  static constexpr const char* kUnauthenticated = "unauthenticated";
  static constexpr const char* kPermissionDenied = "permission-denied";
  static constexpr const char* kFailedPrecondition = "failed-precondition";
  static constexpr const char* kInternal = "internal";

  FirestoreError(std::string code, const std::string& message);

  // The error for a gRPC status code (0..16) and message.
  [[nodiscard]] static FirestoreError fromStatus(int grpcCode, const std::string& message);
  // The SDK name of a gRPC status code ("ok", "cancelled", ... "unauthenticated").
  [[nodiscard]] static std::string codeName(int grpcCode);
};

}  // namespace vt::firestore
