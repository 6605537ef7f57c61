#pragma once

#include "platform/firebase/firestore/value.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace vt {

class SyncRunContext;

// What a full upload sent.
struct SyncUploadResult {
  // A batch that was not sent: the items before it in the upload's order, its items and the
  // error of its last try.
  struct Failure {
    int at = 0;
    int items = 0;
    QString error;
  };

  // The items of the local planner (its documents, and the user document when the settings row
  // holds settings) and those the service confirmed.
  int total = 0;
  int sent = 0;
  std::vector<Failure> failures;

  [[nodiscard]] int notSent() const { return total - sent; }
};

// The mirror engine's full upload: merges the whole local planner (every collection and the
// settings, the settings map replaced whole) into the user's cloud copy in commits of at most
// 500 writes, reading the rows a page at a time, with a few commits on their way at once (no two
// of them write the same document). Before each commit it checks that its user may still write
// (SyncRunContext::runMayWrite) and otherwise throws SyncRunAbandoned once the commits on their
// way have ended.
//
// A commit that fails with a passing error (unavailable, deadline exceeded, aborted, cancelled,
// unknown, internal, resource exhausted) is sent again after a growing wait, up to kTries tries;
// one the service refuses for good, or that still fails then, is logged ("SyncService upload
// batch failed at <items before it>/<total>: <error>"), its items are left out of `sent` and it
// is listed in the result's failures; the next batches follow. Progress reports, in the items'
// order, the items of each batch once it has been tried (sent or not).
//
// Thread: UI thread only. Lifetime: a part of SyncService, living as long as its context.
class SyncUpload {
 public:
  using Progress = std::function<void(int done, int total)>;

  struct Options {
    // The wait before the second try of a failed batch, doubled for each later one, at most the
    // maximum.
    std::chrono::milliseconds retryInitialDelay{1000};
    std::chrono::milliseconds retryMaxDelay{30000};
  };

  // Tries of a batch that fails with a passing error, the first included.
  static constexpr int kTries = 4;
  // Batches on their way at once.
  static constexpr int kBatchesOnTheirWay = 4;

  SyncUpload(SyncRunContext& context, Options options);
  SyncUpload(const SyncUpload&) = delete;
  SyncUpload& operator=(const SyncUpload&) = delete;

  // See SyncService::uploadLocalDataToFirestore.
  [[nodiscard]] QCoro::Task<SyncUploadResult> run(QString uid, Progress progress);

 private:
  struct Item {
    QString path;
    firestore::ValueMap fields;
    bool settings = false;
  };
  struct Flight;

  // Sends one batch of items (one commit, two when the settings' pair does not fit) and then
  // reports it to `flight`; `at` is the number of items before it.
  [[nodiscard]] QCoro::Task<> sendBatch(std::shared_ptr<Flight> flight, std::size_t index, int at,
                                        std::vector<Item> items);
  [[nodiscard]] std::chrono::milliseconds retryDelay(int tries) const;

  SyncRunContext& context_;
  Options options_;
};

}  // namespace vt
