#pragma once

#include "platform/firebase/firestore/value.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

namespace vt {

class SyncRunContext;

// The mirror engine's full upload: merges the whole local planner (every collection and the
// settings, the settings map replaced whole) into the user's cloud copy in commits of at most
// 500 writes, reading the rows a page at a time. Before each commit it checks that its user may
// still write (SyncRunContext::runMayWrite) and otherwise throws SyncRunAbandoned.
//
// Thread: UI thread only. Lifetime: a part of SyncService, living as long as its context.
class SyncUpload {
 public:
  using Progress = std::function<void(int done, int total)>;

  explicit SyncUpload(SyncRunContext& context);
  SyncUpload(const SyncUpload&) = delete;
  SyncUpload& operator=(const SyncUpload&) = delete;

  // See SyncService::uploadLocalDataToFirestore.
  [[nodiscard]] QCoro::Task<> run(QString uid, Progress progress);

 private:
  struct Item {
    QString path;
    firestore::ValueMap fields;
    bool settings = false;
  };

  SyncRunContext& context_;
};

}  // namespace vt
