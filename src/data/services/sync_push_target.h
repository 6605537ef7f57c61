#pragma once

#include <QString>

namespace vt {

// One cloud document the push queue writes: a document of a user's collection, or the user
// document (which holds the settings), with its outbox address.
struct SyncPushTarget {
  QString key;         // uid/collection/id, or uid/__user_doc__
  QString path;        // users/uid/collection/id, or users/uid
  QString collection;  // the outbox's collection ("users" for the user document)
  QString docId;       // the outbox's document id (the uid for the user document)
  QString uid;
  bool userDoc = false;

  [[nodiscard]] static SyncPushTarget document(const QString& uid, const QString& collection,
                                               const QString& docId);
  [[nodiscard]] static SyncPushTarget userDocument(const QString& uid);
};

}  // namespace vt
