#pragma once

#include "platform/firebase/firestore/firestore.h"
#include "platform/firebase/firestore/firestore_settings.h"

#include <memory>

namespace vt::firestore {

class GrpcConnection;

// The Cloud Firestore client over gRPC google.firestore.v1 (the service or its emulator).
// Calls run on gRPC's own threads; every task resumes and every stream delivers on the UI
// thread. Each request carries the ID token of settings.idToken. Calls in flight keep the
// connection alive after the client is destroyed; their tasks still complete.
class GrpcFirestore final : public Firestore {
 public:
  explicit GrpcFirestore(FirestoreSettings settings);
  ~GrpcFirestore() override;

  [[nodiscard]] const FirestoreSettings& settings() const;

  QCoro::Task<DocumentSnapshot> getDocument(QString path) override;
  QCoro::Task<std::vector<DocumentSnapshot>> runQuery(Query query) override;
  QCoro::Task<std::int64_t> countDocuments(Query query) override;
  QCoro::Task<> commit(std::vector<Write> writes) override;
  QCoro::Task<std::optional<Timestamp>> commitAt(std::vector<Write> writes) override;
  Stream<DocumentSnapshot> documentSnapshots(QString path) override;
  Stream<QuerySnapshot> querySnapshots(Query query) override;
  Stream<QuerySnapshot> queryChanges(Query query, std::string resumeToken,
                                     std::size_t partSize) override;

 private:
  std::shared_ptr<GrpcConnection> connection_;
};

// The factory the host's plug-in registration calls: a client for `settings`.
[[nodiscard]] std::shared_ptr<Firestore> createGrpcFirestore(FirestoreSettings settings);

}  // namespace vt::firestore
