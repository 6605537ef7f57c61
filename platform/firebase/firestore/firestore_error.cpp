/*
 * Turns a numeric gRPC status into the error the rest of the client throws, pairing an SDK-style
 * code name with a readable message. Both lookups use the status number as an index into a table,
 * and numbers outside the tables fall back to the unknown status instead of failing.
 */
#include "platform/firebase/firestore/firestore_error.h"

#include <array>

namespace vt::firestore {

namespace {

// The position is the gRPC status number, so the order must not change: entry 7 is
// "permission-denied". The descriptions below follow the same order and must keep the same length.
constexpr std::array<const char*, 17> kCodeNames = {
    "ok",        "cancelled",      "unknown",           "invalid-argument",   "deadline-exceeded",
    "not-found", "already-exists", "permission-denied", "resource-exhausted", "failed-precondition",
    "aborted",   "out-of-range",   "unimplemented",     "internal",           "unavailable",
    "data-loss", "unauthenticated"};

constexpr std::array<const char*, 17> kDescriptions = {
    "The operation completed.",
    "The operation was cancelled.",
    "Unknown error.",
    "The request was invalid.",
    "The deadline expired before the operation could complete.",
    "The requested document was not found.",
    "The document already exists.",
    "The caller does not have permission to execute the specified operation.",
    "A resource has been exhausted.",
    "The operation was rejected because the system is not in a state required for it.",
    "The operation was aborted.",
    "The operation was attempted past the valid range.",
    "The operation is not implemented or not supported.",
    "Internal error.",
    "The service is currently unavailable.",
    "Unrecoverable data loss or corruption.",
    "The request does not have valid authentication credentials for the operation."};

}  // namespace

FirestoreError::FirestoreError(std::string code, const std::string& message)
    : Error(message, std::move(code)) {}

std::string FirestoreError::codeName(int grpcCode) {
  if (grpcCode < 0 || grpcCode >= static_cast<int>(kCodeNames.size())) return "unknown";
  return kCodeNames[static_cast<std::size_t>(grpcCode)];
}

FirestoreError FirestoreError::fromStatus(int grpcCode, const std::string& message) {
  std::string text = message;
  // The service's own text wins; the table only fills in for an empty one. Status 5 without a
  // message gives "not-found" with "The requested document was not found.", while status 42 gives
  // "unknown" with "Unknown error.".
  if (text.empty()) {
    const bool known = grpcCode >= 0 && grpcCode < static_cast<int>(kDescriptions.size());
    text = known ? kDescriptions[static_cast<std::size_t>(grpcCode)] : kDescriptions[2];
  }
  return FirestoreError(codeName(grpcCode), text);
}

}  // namespace vt::firestore
