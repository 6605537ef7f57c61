#pragma once

#include "platform/firebase/firestore/document_order.h"
#include "platform/firebase/firestore/firestore_error.h"
#include "platform/firebase/firestore/proto_convert.h"
#include "platform/firebase/firestore/query.h"
#include "platform/firebase/firestore/query_snapshot.h"
#include "platform/firebase/firestore/timestamp.h"

#include "google/firestore/v1/firestore.pb.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vt::firestore {

// The client side of one Listen target: applies the service's responses to the target's
// document set and, at every consistent point, produces the snapshot with the changes since
// the last one delivered. Survives reconnections: with a resume token the new stream starts
// from the state last delivered, without one the service resends everything and the next
// snapshot reports only real differences. Only the documents named since the last consistent
// point are compared and moved into place, so a consistent point costs what changed, not what
// the target holds; the delivered documents share their contents with the snapshots. Pure
// logic; used by one thread at a time.
class ListenView {
 public:
  // The target id this client uses on each of its streams (one target per stream).
  static constexpr int kTargetId = 2;

  // What a query's snapshots carry.
  enum class Delivery {
    // The results in the query's order and the changes with their positions.
    documentsAndChanges,
    // The changes only, without positions (oldIndex and newIndex -1; a removed document is
    // given by its path only). The view keeps each delivered document's update time, not the
    // document: a version with the update time already delivered is the same version.
    changesOnly,
  };

  // A live query (results in the query's order). A changes-only view may start from the
  // `resumeToken` of an earlier listen of the query: until the service sends the whole set
  // again, its snapshots are marked `resumed` and a removal is reported whether or not this view
  // delivered the document. With a `partSize`, a changes-only view hands out the documents
  // named since the last consistent point as soon as `partSize` of them have arrived, in a
  // snapshot marked `partial` (no resume token, no removals); the consistent point's snapshot
  // follows with the rest, also when nothing is left.
  explicit ListenView(Query query, Delivery delivery = Delivery::documentsAndChanges,
                      std::string resumeToken = {}, std::size_t partSize = 0);
  // A live document (at most one document in the set).
  explicit ListenView(QString documentPath);

  struct Outcome {
    // A snapshot to deliver.
    std::optional<QuerySnapshot> snapshot;
    // The stream must be replaced by a new one that adds the target again.
    bool restart = false;
    // The service removed the target for good (the error to report).
    std::optional<FirestoreError> error;
    // The response was a consistent point of a current target (with or without a snapshot).
    bool consistent = false;
  };

  // Called before each stream is opened.
  void beginStream();
  // Applies one response of the current stream.
  [[nodiscard]] Outcome apply(const google::firestore::v1::ListenResponse& response,
                              const proto::DatabaseNames& names);

  // The update time of the version of `path` last delivered; none when it is not delivered.
  [[nodiscard]] std::optional<Timestamp> deliveredUpdateTime(const QString& path) const;
  // The resume token of the last delivered state (empty when there is none).
  [[nodiscard]] const std::string& resumeToken() const { return resumeToken_; }
  // True from the start of a stream or a reset of the target until its next consistent point.
  [[nodiscard]] bool awaitingConsistentPoint() const { return awaiting_; }
  [[nodiscard]] bool isDocument() const { return !query_.has_value(); }
  [[nodiscard]] const std::optional<Query>& query() const { return query_; }
  [[nodiscard]] const QString& documentPath() const { return documentPath_; }

 private:
  [[nodiscard]] bool concerns(const google::protobuf::RepeatedField<int32_t>& targetIds) const;
  [[nodiscard]] std::optional<QuerySnapshot> consistentPoint();
  [[nodiscard]] std::optional<QuerySnapshot> consistentChanges();
  // Changes only: the documents named since the last consistent point, as a partial snapshot.
  [[nodiscard]] std::optional<QuerySnapshot> part();
  // Changes only: enters a named document into the delivered versions, and its change into
  // `updates` unless it is the version delivered.
  void takeDocument(const QString& path, DocumentSnapshot doc,
                    std::vector<DocumentChange>& updates);
  void setChange(const QString& path, std::optional<DocumentSnapshot> doc);
  void eraseChange(const QString& path);
  void clearChanges();
  // Marks every delivered document as gone: the service sends the whole set again. Changes only:
  // the delivered documents are marked by a new reset count instead, so a reset costs no entry
  // per document; those not sent again by the next consistent point are removed then.
  void forgetDelivered();
  // The size of the set with the changes since the last consistent point applied.
  [[nodiscard]] std::size_t currentSize() const;
  // Delivered and, after a reset, sent again since.
  [[nodiscard]] bool isDelivered(const QString& path) const;
  [[nodiscard]] std::size_t deliveredCount() const;
  // The position of a delivered document in docs_.
  [[nodiscard]] int indexOf(const DocumentSnapshot& doc) const;

  std::optional<Query> query_;
  QString documentPath_;
  DocumentOrder order_;
  // The delivered documents, in the target's order, and the same documents by path.
  std::vector<DocumentSnapshot> docs_;
  QHash<QString, DocumentSnapshot> delivered_;
  // Changes only: the update time of each delivered document, in place of docs_ and delivered_,
  // and the reset count at which the service last sent it. The documents sent with a count
  // below resetFloor_ are gone unless sent again before the next consistent point; a stream
  // that resumes from the last consistent point's token takes the floor of that point back,
  // since what a reset since then had not sent again is still in the set.
  bool changesOnly_ = false;
  struct Version {
    Timestamp updateTime;
    std::uint32_t reset = 0;
  };
  QHash<QString, Version> versions_;
  std::uint32_t resets_ = 0;
  std::uint32_t resetFloor_ = 0;
  std::uint32_t pointResetFloor_ = 0;
  // A reset happened since the last consistent point.
  bool resetPending_ = false;
  // What the service said about each document since the last consistent point: its new
  // version, or nothing when it left the target.
  std::map<QString, std::optional<DocumentSnapshot>> changes_;
  // The documents (not removals) in changes_.
  std::size_t pendingDocuments_ = 0;
  std::size_t partSize_ = 0;
  // A part was handed out since the last consistent point.
  bool partDelivered_ = false;
  bool hasDelivered_ = false;
  // Started from a given resume token, and the service has not sent the whole set since; the
  // same at the last consistent point.
  bool resumedBase_ = false;
  bool pointResumedBase_ = false;
  bool current_ = false;
  bool awaiting_ = true;
  std::string resumeToken_;
  std::string pendingResumeToken_;
};

}  // namespace vt::firestore
