#pragma once

#include "platform/firebase/firestore/document_change.h"
#include "platform/firebase/firestore/document_snapshot.h"

#include <memory>
#include <string>
#include <vector>

namespace vt::firestore {

// The results of a query at one moment, in the query's order, with the changes since the
// previous snapshot of the same listener (every document counts as added in the first one).
// Removals come first, in their old order; then additions and modifications in the new order.
struct QuerySnapshot {
  std::vector<DocumentSnapshot> docs;
  std::vector<DocumentChange> changes;
  // Live snapshots: the token from which a new listen resumes at this state (empty when the
  // client has none), and whether the changes are relative to the state at the resume token the
  // listen was started from rather than to a complete first delivery: a changes-only first
  // snapshot of a resumed listen lists only what changed since that token, removals of
  // documents the listener never delivered included.
  std::string resumeToken;
  bool resumed = false;
  // A part of the changes of a live listen that delivers them in parts: more of the same
  // moment follows, up to a snapshot that is not partial (which carries the resume token and
  // the removals).
  bool partial = false;
  // Held by the snapshot and its copies: a listen that delivers parts reads on once the
  // listener has let go of the parts it was given.
  std::shared_ptr<const void> hold;

  [[nodiscard]] bool empty() const { return docs.empty(); }
  [[nodiscard]] std::size_t size() const { return docs.size(); }
};

}  // namespace vt::firestore
