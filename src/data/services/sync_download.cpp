#include "data/services/sync_download.h"

#include "data/local/app_database.h"
#include "data/services/planner_data_counts.h"
#include "data/services/sync_documents.h"
#include "data/services/sync_download_exception.h"
#include "data/services/sync_run_context.h"
#include "data/services/sync_unsent_store.h"
#include "platform/async/thread_check.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/logging/log.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdint>

namespace vt {

namespace {

using firestore::DocumentSnapshot;
using firestore::QuerySnapshot;
using firestore::Value;
using sync::Collection;

// Rows of a download written in one transaction (one commit).
constexpr std::size_t kRowsPerTransaction = 500;

}  // namespace

SyncDownload::SyncDownload(SyncRunContext& context, SyncUnsentStore& unsent)
    : context_(context), unsent_(unsent) {}

QCoro::Task<FirestoreToLocalSyncResult> SyncDownload::run(QString uid, Progress progress) {
  VT_ASSERT_UI_THREAD();
  std::shared_ptr<bool> alive = context_.alive;
  SyncRunGuard run(context_);
  QElapsedTimer watch;
  watch.start();
  FirestoreToLocalSyncResult result;
  result.uid = uid;
  result.operation = QStringLiteral("sync_download");
  co_await unsent_.importLegacy(uid);
  if (!*alive) co_return result;
  result.localBefore = co_await readLocalPlannerCounts(*context_.db);

  int done = 0;
  int total = 0;
  auto abandonUnlessOwner = [this, &uid]() {
    if (context_.runMayWrite(uid)) return;
    SyncRunAbandoned abandoned(uid);
    log::debug(QStringLiteral("[SyncDownload] ") + abandoned.message());
    throw abandoned;
  };
  for (Collection collection : sync::kAllCollections) {
    QElapsedTimer collectionWatch;
    collectionWatch.start();
    SyncCollectionResult entry;
    entry.collection = QLatin1String(sync::collectionName(collection));
    const QString path = SyncRunContext::collectionPath(uid, collection);
    const QuerySnapshot snapshot = co_await context_.firestore->collection(path).get();
    entry.serverCount = static_cast<int>(snapshot.size());
    total += entry.serverCount;
    const QString now = SyncRunContext::nowText();
    for (std::size_t first = 0; first < snapshot.docs.size(); first += kRowsPerTransaction) {
      const std::size_t last = std::min(snapshot.docs.size(), first + kRowsPerTransaction);
      // Per document: its row write, or why it has none.
      std::vector<std::optional<QString>> skippedBecause(last - first);
      std::vector<sync::RowUpsert> rows;
      std::vector<std::size_t> rowOf(last - first, SIZE_MAX);
      for (std::size_t i = first; i < last; ++i) {
        const DocumentSnapshot& doc = snapshot.docs[i];
        if (!doc.exists()) {
          skippedBecause[i - first] = QStringLiteral("document has no data");
          continue;
        }
        try {
          rows.push_back(sync::planUpsert(*context_.db, uid, collection, doc.id(), doc.data(),
                                          sync::updateTimeMicros(doc.updateTime()), now));
          rowOf[i - first] = rows.size() - 1;
        } catch (const sync::MalformedDocumentError& error) {
          log::debug(QStringLiteral("[SyncDownload] skipped malformed document ") + doc.path() +
                     QStringLiteral(": ") + error.message());
        }
      }
      abandonUnlessOwner();
      auto pending = sync::runRowWrites(*context_.db, std::move(rows));
      const std::vector<sync::RowOutcome> outcomes = co_await std::move(pending);
      for (std::size_t i = first; i < last; ++i) {
        const QString id = snapshot.docs[i].id();
        if (const auto& why = skippedBecause[i - first]) {
          entry.failures << id + QStringLiteral(": ") + *why;
        } else if (rowOf[i - first] != SIZE_MAX) {
          const sync::RowOutcome& outcome = outcomes[rowOf[i - first]];
          if (outcome.error) {
            entry.failures << id + QStringLiteral(": ") + *outcome.error;
          } else if (outcome.written) {
            ++entry.localWrittenCount;
          }
        }
        ++done;
        if (progress) progress(done, total);
      }
    }
    entry.duration = std::chrono::milliseconds(collectionWatch.elapsed());
    result.collections.push_back(std::move(entry));
  }

  const DocumentSnapshot userDoc =
      co_await context_.firestore->doc(SyncRunContext::userPath(uid)).get();
  if (const Value* settings = userDoc.exists() ? userDoc.get("settings") : nullptr;
      settings && !settings->isNull()) {
    if (!settings->isMap()) {
      log::debug(QStringLiteral("[SyncDownload] skipped malformed settings of ") +
                 SyncRunContext::userPath(uid) + QStringLiteral(": \"settings\" is not a map"));
    } else {
      abandonUnlessOwner();
      auto write = sync::writeSettingsFromFirestore(*context_.db, uid, settings->toJson(),
                                                    sync::updateTimeMicros(userDoc.updateTime()),
                                                    SyncRunContext::nowText());
      co_await std::move(write);
    }
  }

  result.localAfter = co_await readLocalPlannerCounts(*context_.db);
  result.duration = std::chrono::milliseconds(watch.elapsed());
  log::debug(QStringLiteral("[SyncDownload] ") + result.toLogLine());
  if (result.hasFailures()) throw SyncDownloadException(result);
  co_return result;
}

}  // namespace vt
