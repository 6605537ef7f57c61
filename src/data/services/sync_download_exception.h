#pragma once

#include "data/services/firestore_to_local_sync_result.h"
#include "platform/errors/error.h"

namespace vt {

// A download in which at least one document could not be written. Its text is
// "SyncDownloadException(" + the run's log line + ")".
class SyncDownloadException : public Error {
 public:
  explicit SyncDownloadException(FirestoreToLocalSyncResult result)
      : Error(QStringLiteral("SyncDownloadException(") + result.toLogLine() + QStringLiteral(")"),
              "sync_download"),
        result_(std::move(result)) {}

  [[nodiscard]] const FirestoreToLocalSyncResult& result() const { return result_; }

 private:
  FirestoreToLocalSyncResult result_;
};

// A run (download, listener change, upload) that stopped because its user is no longer the
// signed-in user or no longer the local database's owner; it wrote nothing after the check.
class SyncRunAbandoned : public Error {
 public:
  explicit SyncRunAbandoned(const QString& uid)
      : Error(QStringLiteral("SyncService: run for uid=") + uid +
                  QStringLiteral(" abandoned: the signed-in user or the database owner changed"),
              "sync_run_abandoned") {}
};

}  // namespace vt
