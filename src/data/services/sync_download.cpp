#include "data/services/sync_download.h"

#include "data/local/app_database.h"
#include "data/services/async_gate.h"
#include "data/services/planner_data_counts.h"
#include "data/services/sync_documents.h"
#include "data/services/sync_download_exception.h"
#include "data/services/sync_listeners.h"
#include "data/services/sync_run_context.h"
#include "data/services/sync_unsent_store.h"
#include "platform/async/thread_check.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/logging/log.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vt {

namespace {

using firestore::DocumentChange;
using firestore::DocumentSnapshot;
using firestore::QuerySnapshot;
using firestore::Value;
using sync::Collection;

// Rows of a download written in one transaction (one commit).
constexpr std::size_t kRowsPerTransaction = 500;

// How long a resumed read may wait for its first snapshot before the collection is read whole.
constexpr std::chrono::seconds kResumedReadLimit{30};

// The first snapshot of a changes-only listen of `query` from `token`, or none when the listen
// failed or brought none within `limit`.
QCoro::Task<std::optional<QuerySnapshot>> firstChanges(firestore::Query query, std::string token,
                                                       std::chrono::milliseconds limit) {
  struct State {
    AsyncGate done;
    std::optional<QuerySnapshot> snapshot;
  };
  auto state = std::make_shared<State>();
  std::weak_ptr<State> weak = state;
  Subscription subscription = query.changes(std::move(token))
                                  .listen(
                                      [weak](const QuerySnapshot& snapshot) {
                                        auto s = weak.lock();
                                        if (!s || s->snapshot) return;
                                        s->snapshot = snapshot;
                                        s->done.open();
                                      },
                                      [weak](std::exception_ptr) {
                                        if (auto s = weak.lock()) s->done.open();
                                      });
  QTimer::singleShot(limit, [weak]() {
    if (auto s = weak.lock()) s->done.open();
  });
  co_await state->done.opened();
  subscription.cancel();
  co_return std::move(state->snapshot);
}

}  // namespace

SyncDownload::SyncDownload(SyncRunContext& context, SyncUnsentStore& unsent,
                           SyncListeners& listeners)
    : context_(context), unsent_(unsent), listeners_(listeners) {}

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
  // The start's read: the listeners the mirror's start takes over. A download that does not
  // end with every row written drops them again.
  std::optional<SyncListeners::StartRead> start;
  struct DropUnlessWritten {
    SyncListeners* listeners = nullptr;
    std::shared_ptr<bool> alive;
    std::uint64_t ticket = 0;
    bool written = false;
    ~DropUnlessWritten() {
      if (!listeners || !*alive) return;
      if (written) {
        listeners->markWritten(ticket);
      } else {
        listeners->drop(ticket);
      }
    }
  } held;
  if (!context_.active && context_.runMayWrite(uid)) {
    auto read = listeners_.readForStart(uid, true);
    start = co_await std::move(read);
    if (!*alive) co_return result;
    if (start) {
      held.listeners = &listeners_;
      held.alive = alive;
      held.ticket = start->ticket;
    }
    // Otherwise dropped by a stop (a sign-out) or another user's read: each collection is read
    // on its own, and the first write finds whether the user may still write.
  }
  std::vector<std::string> tokens;
  if (!start) {
    try {
      auto read = context_.readResumeTokens(uid);
      tokens = co_await std::move(read);
    } catch (...) {
      // Without the stored points every collection is read whole.
    }
    if (!*alive) co_return result;
  }
  tokens.resize(sync::kAllCollections.size());
  for (std::size_t c = 0; c < sync::kAllCollections.size(); ++c) {
    const Collection collection = sync::kAllCollections[c];
    QElapsedTimer collectionWatch;
    collectionWatch.start();
    SyncCollectionResult entry;
    entry.collection = QLatin1String(sync::collectionName(collection));
    const QString path = SyncRunContext::collectionPath(uid, collection);
    // From the point the local tables were left at, when one is stored and the service can
    // resume from it: then only what changed since comes. Otherwise the whole collection.
    std::vector<DocumentChange> items;
    std::string resumeToken;
    bool resumed = false;
    std::optional<QuerySnapshot> changes;
    std::int64_t counted = 0;
    // The start's read: its first snapshot's documents, then the changes since.
    std::size_t firstCount = SIZE_MAX;
    std::vector<DocumentChange> later;
    if (start) {
      later = std::move(start->later[c]);
      changes = std::move(start->snapshots[c]);
      counted = start->counts[c];
      // Stored again below only where the listen went on from a stored point: a whole first
      // snapshot's point is stored by the listener once its reconcile has recorded what the
      // cloud lacks.
      if (!start->fromStoredPoint[c]) changes->resumeToken.clear();
    } else if (!tokens[c].empty()) {
      // The count first: a service that cannot be reached fails the download here at once, as
      // a failed read does, rather than leaving a listen retrying.
      auto count = context_.firestore->collection(path).count();
      counted = co_await std::move(count);
      if (!*alive) co_return result;
      auto read = firstChanges(context_.firestore->collection(path), tokens[c], kResumedReadLimit);
      changes = co_await std::move(read);
      if (!*alive) co_return result;
    }
    if (changes) {
      resumed = changes->resumed;
      resumeToken = std::move(changes->resumeToken);
      items = std::move(changes->changes);
      changes.reset();
      if (resumed) {
        entry.serverCount = static_cast<int>(counted);
      } else if (later.empty()) {
        // A whole first snapshot names each document once.
        entry.serverCount =
            static_cast<int>(std::count_if(items.begin(), items.end(), [](const DocumentChange& i) {
              return i.type != DocumentChange::Type::removed;
            }));
      } else {
        std::set<QString> present;
        for (const DocumentChange& i : items) {
          if (i.type != DocumentChange::Type::removed) present.insert(i.document.id());
        }
        for (const DocumentChange& i : later) {
          if (i.type == DocumentChange::Type::removed) {
            present.erase(i.document.id());
          } else {
            present.insert(i.document.id());
          }
        }
        entry.serverCount = static_cast<int>(present.size());
      }
      firstCount = items.size();
      items.insert(items.end(), std::make_move_iterator(later.begin()),
                   std::make_move_iterator(later.end()));
      later.clear();
    } else {
      QuerySnapshot snapshot = co_await context_.firestore->collection(path).get();
      if (!*alive) co_return result;
      entry.serverCount = static_cast<int>(snapshot.size());
      items.reserve(snapshot.docs.size());
      for (DocumentSnapshot& doc : snapshot.docs) {
        items.push_back({DocumentChange::Type::added, std::move(doc), -1, -1});
      }
    }
    total += resumed ? static_cast<int>(items.size()) : entry.serverCount;
    const bool importedWhole = start && start->imported && !resumed;
    const QString now = SyncRunContext::nowText();
    // The next start goes on from the point stored with the last slice's rows, unless a row
    // could not be written (then it reads those changes again).
    std::size_t first = 0;
    do {
      const std::size_t last = std::min(items.size(), first + kRowsPerTransaction);
      // Per document: its row write, or why it has none.
      std::vector<std::optional<QString>> skippedBecause(last - first);
      std::vector<sync::RowUpsert> rows;
      std::vector<std::size_t> rowOf(last - first, SIZE_MAX);
      for (std::size_t i = first; i < last; ++i) {
        const DocumentChange& item = items[i];
        const DocumentSnapshot& doc = item.document;
        if (item.type == DocumentChange::Type::removed) {
          // Removed in the cloud since the stored point: as a live removal does.
          rows.push_back(sync::planDelete(*context_.db, uid, collection, doc.id()));
          rowOf[i - first] = rows.size() - 1;
          continue;
        }
        if (!doc.exists()) {
          skippedBecause[i - first] = QStringLiteral("document has no data");
          continue;
        }
        // Committed by the one-time import with this very version: its upsert would skip it.
        if (importedWhole && i < firstCount &&
            (start->importSkipped.empty() ||
             !start->importSkipped.count(entry.collection + QLatin1Char('/') + doc.id()))) {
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
      std::function<void(sql::Transaction&)> storePoint;
      const bool skipped = std::any_of(skippedBecause.begin(), skippedBecause.end(),
                                       [](const auto& why) { return why.has_value(); });
      if (last == items.size() && !resumeToken.empty() && entry.failures.isEmpty() && !skipped) {
        storePoint = [uid, name = entry.collection,
                      token = std::move(resumeToken)](sql::Transaction& tx) {
          SyncRunContext::storeResumeToken(tx, uid, name, token);
        };
      }
      std::vector<sync::RowOutcome> outcomes;
      if (!rows.empty() || storePoint) {
        abandonUnlessOwner();
        auto pending = sync::runRowWrites(*context_.db, std::move(rows), std::move(storePoint));
        outcomes = co_await std::move(pending);
      }
      for (std::size_t i = first; i < last; ++i) {
        if (const auto& why = skippedBecause[i - first]) {
          entry.failures << items[i].document.id() + QStringLiteral(": ") + *why;
        } else if (rowOf[i - first] != SIZE_MAX) {
          const sync::RowOutcome& outcome = outcomes[rowOf[i - first]];
          if (outcome.error) {
            entry.failures << items[i].document.id() + QStringLiteral(": ") + *outcome.error;
          } else if (outcome.written) {
            ++entry.localWrittenCount;
          }
        }
        ++done;
        if (progress) progress(done, total);
      }
      first = last;
    } while (first < items.size());
    items.clear();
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
  held.written = true;
  co_return result;
}

}  // namespace vt
