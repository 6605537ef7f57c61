/*
 * Builds a document's two addresses from the same ids: the outbox key begins with the bare uid,
 * the cloud path with the result of SyncRunContext::userPath.
 */
#include "data/services/sync_push_target.h"

#include "data/local/sync_outbox.h"
#include "data/services/sync_run_context.h"

namespace vt {

namespace {
constexpr const char* kUserDocKey = "__user_doc__";
}  // namespace

SyncPushTarget SyncPushTarget::document(const QString& uid, const QString& collection,
                                        const QString& docId) {
  SyncPushTarget t;
  t.key = uid + QLatin1Char('/') + collection + QLatin1Char('/') + docId;
  t.path = SyncRunContext::userPath(uid) + QLatin1Char('/') + collection + QLatin1Char('/') + docId;
  t.collection = collection;
  t.docId = docId;
  t.uid = uid;
  return t;
}

// For uid "u1" the key is "u1/__user_doc__" and the path "users/u1": the path has no collection
// part, so the key needs a marker in its place.
SyncPushTarget SyncPushTarget::userDocument(const QString& uid) {
  SyncPushTarget t;
  t.key = uid + QLatin1Char('/') + QLatin1String(kUserDocKey);
  t.path = SyncRunContext::userPath(uid);
  t.collection = QLatin1String(SyncOutbox::kUserDocCollection);
  t.docId = uid;
  t.uid = uid;
  t.userDoc = true;
  return t;
}

}  // namespace vt
