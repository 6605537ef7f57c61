#pragma once

// Conversions between the client's types and the google.firestore.v1 messages. Internal to the
// gRPC client and the test fake; includes the generated message headers (not the service stub).

#include "platform/firebase/firestore/document_snapshot.h"
#include "platform/firebase/firestore/query.h"
#include "platform/firebase/firestore/value.h"
#include "platform/firebase/firestore/write.h"

#include "google/firestore/v1/document.pb.h"
#include "google/firestore/v1/query.pb.h"
#include "google/firestore/v1/write.pb.h"

#include <QString>

#include <string>

namespace vt::firestore::proto {

namespace v1 = google::firestore::v1;

// The resource names of one database.
struct DatabaseNames {
  std::string database;   // "projects/<p>/databases/<d>"
  std::string documents;  // database + "/documents"

  DatabaseNames(const QString& projectId, const QString& databaseId);
  // The full name of a document or collection path relative to the database root.
  [[nodiscard]] std::string name(const QString& relativePath) const;
  // The relative path of a full name: empty for the documents root, the name itself when it
  // lies elsewhere.
  [[nodiscard]] QString relative(const std::string& name) const;
};

[[nodiscard]] google::protobuf::Timestamp toProto(Timestamp timestamp);
[[nodiscard]] Timestamp fromProto(const google::protobuf::Timestamp& timestamp);

// Throws FirestoreError("invalid-argument") for the write-only kinds. Texts and field names that
// are not well-formed UTF-8 are sent as wellFormedUtf8 makes them.
[[nodiscard]] v1::Value toProto(const Value& value);
[[nodiscard]] Value fromProto(const v1::Value& value);
void fieldsToProto(const ValueMap& fields, google::protobuf::Map<std::string, v1::Value>* out);
[[nodiscard]] ValueMap fieldsFromProto(const google::protobuf::Map<std::string, v1::Value>& fields);

[[nodiscard]] DocumentSnapshot snapshotFromProto(const v1::Document& document,
                                                 const DatabaseNames& names);
[[nodiscard]] v1::Write writeToProto(const Write& write, const DatabaseNames& names);
[[nodiscard]] v1::StructuredQuery queryToProto(const Query& query);

}  // namespace vt::firestore::proto
