#pragma once

#include "core/utils/date_time.h"
#include "platform/firebase/firestore/document_snapshot.h"
#include "platform/state/stream_provider.h"

#include <QString>

#include <optional>

namespace vt {

// A scheduled deletion of the signed-in account, as the backend keeps it in
// deletionRequests/<uid>. Immutable value.
struct DeletionRequestState {
  QString status;  // always "pending"
  DateTime scheduledDeleteAt;
  DateTime canCancelUntil;

  friend bool operator==(const DeletionRequestState&, const DeletionRequestState&) = default;
};

// The request a snapshot of deletionRequests/<uid> holds: a value when the document exists, its
// "status" is "pending" and both dates are present; none otherwise. The dates are read with
// DateTime::tryParse (every ISO-8601 form it accepts). Fails with vt::Error when a date is not a
// readable ISO-8601 text, or when "uid", "email" or "status" is present but not a text.
[[nodiscard]] std::optional<DeletionRequestState> deletionRequestFromSnapshot(
    const firestore::DocumentSnapshot& snapshot);

// The live request of the signed-in account: one none while nobody is signed in; otherwise one
// value per snapshot of deletionRequests/<uid>; a document that cannot be read makes the stream
// report an error. Follows authStateProvider; invalidated by sign-out.
extern const StreamProvider<std::optional<DeletionRequestState>> deletionRequestProvider;

}  // namespace vt
