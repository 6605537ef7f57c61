#include "data/services/sync_upload.h"

#include "data/local/app_database.h"
#include "data/services/async_gate.h"
#include "data/services/sync_documents.h"
#include "data/services/sync_download_exception.h"
#include "data/services/sync_run_context.h"
#include "platform/async/task.h"
#include "platform/async/thread_check.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/firebase/firestore/firestore_error.h"
#include "platform/logging/log.h"

#include <QTimer>

#include <algorithm>
#include <array>
#include <string_view>

namespace vt {

namespace {

using firestore::SetMode;
using firestore::Value;
using firestore::ValueMap;
using sync::Collection;

// Whether the same commit may succeed when sent again: the service or the connection failed on
// its way, not the writes themselves.
bool passing(const std::exception_ptr& error) {
  static constexpr std::array<std::string_view, 7> kPassing{
      "cancelled", "unknown",  "deadline-exceeded", "resource-exhausted",
      "aborted",   "internal", "unavailable"};
  try {
    std::rethrow_exception(error);
  } catch (const firestore::FirestoreError& e) {
    return std::find(kPassing.begin(), kPassing.end(), e.code()) != kPassing.end();
  } catch (...) {
    return false;
  }
}

QString position(int at, int total) {
  return QString::number(at) + QLatin1Char('/') + QString::number(total);
}

}  // namespace

// What run() and the batches it started share: the window of batches on their way, and per
// batch in the items' order its size and outcome, reported in that order.
struct SyncUpload::Flight {
  struct Batch {
    int items = 0;
    int sent = 0;
    bool ended = false;
  };

  QString uid;
  Progress progress;
  SyncUploadResult result;
  int open = 0;
  AsyncGate changed;
  std::vector<Batch> batches;
  std::size_t reported = 0;
  int done = 0;
  // A batch found that its user may no longer write.
  bool abandoned = false;

  // Batch `index` has ended: the batches ended so far in a row are reported.
  void ended(std::size_t index, int sent) {
    --open;
    changed.open();
    batches[index].sent = sent;
    batches[index].ended = true;
    while (!abandoned && reported < batches.size() && batches[reported].ended) {
      done += batches[reported].items;
      result.sent += batches[reported].sent;
      ++reported;
      if (progress) progress(done, result.total);
    }
  }
};

SyncUpload::SyncUpload(SyncRunContext& context, Options options)
    : context_(context), options_(options) {}

std::chrono::milliseconds SyncUpload::retryDelay(int tries) const {
  auto delay = options_.retryInitialDelay;
  for (int i = 1; i < tries && delay < options_.retryMaxDelay; ++i) delay *= 2;
  return std::min(delay, options_.retryMaxDelay);
}

QCoro::Task<> SyncUpload::sendBatch(std::shared_ptr<Flight> flight, std::size_t index, int at,
                                    std::vector<Item> items) {
  std::shared_ptr<bool> alive = context_.alive;
  std::shared_ptr<firestore::Firestore> db = context_.firestore;
  // Each commit with the number of items it carries.
  std::vector<std::pair<std::vector<firestore::Write>, int>> commits(1);
  for (Item& item : items) {
    if (item.settings) {
      // The settings map is replaced whole; kept in its batch's commit when it fits.
      std::vector<firestore::Write> pair{
          {item.path, ValueMap{{"settings", Value::deleteField()}}, SetMode::merge},
          {item.path, std::move(item.fields), SetMode::merge}};
      if (items.size() + 1 <= static_cast<std::size_t>(firestore::kMaxWritesPerBatch)) {
        for (auto& w : pair) commits[0].first.push_back(std::move(w));
        ++commits[0].second;
      } else {
        commits.emplace_back(std::move(pair), 1);
      }
      continue;
    }
    commits[0].first.push_back({item.path, std::move(item.fields), SetMode::merge});
    ++commits[0].second;
  }
  items.clear();
  const int total = flight->result.total;
  int sent = 0;
  for (auto& [writes, carried] : commits) {
    for (int tries = 1;; ++tries) {
      if (!context_.runMayWrite(flight->uid)) {
        flight->abandoned = true;
        break;
      }
      std::exception_ptr failure;
      try {
        // Kept for another try but the last: a commit takes its writes.
        auto commit = tries < kTries ? db->commit(writes) : db->commit(std::move(writes));
        co_await std::move(commit);
      } catch (...) {
        failure = std::current_exception();
      }
      if (!*alive) {
        flight->ended(index, sent);
        co_return;
      }
      if (!failure) {
        sent += carried;
        break;
      }
      const QString text = SyncRunContext::errorText(failure);
      if (tries < kTries && passing(failure)) {
        log::debug(QStringLiteral("SyncService: upload batch at ") + position(at, total) +
                   QStringLiteral(" sent again after: ") + text);
        AsyncGate slept;
        QTimer::singleShot(retryDelay(tries), [slept]() mutable { slept.open(); });
        co_await slept.opened();
        if (!*alive) {
          flight->ended(index, sent);
          co_return;
        }
        continue;
      }
      log::debug(QStringLiteral("SyncService upload batch failed at ") + position(at, total) +
                 QStringLiteral(": ") + text);
      flight->result.failures.push_back({at, carried, text});
      break;
    }
    if (flight->abandoned) break;
  }
  flight->ended(index, sent);
}

QCoro::Task<SyncUploadResult> SyncUpload::run(QString uid, Progress progress) {
  VT_ASSERT_UI_THREAD();
  std::shared_ptr<bool> alive = context_.alive;
  SyncRunGuard run(context_);
  AppDatabase& db = *context_.db;
  // Read whole first: a stored list that is not JSON fails the upload before any write.
  std::vector<sync::LocalDocument> cycles =
      co_await sync::readLocalDocuments(db, Collection::cycles);
  const auto settings = co_await sync::readLocalSettings(db);
  int count = static_cast<int>(cycles.size());
  count += static_cast<int>(co_await db.count(db.localWeeklyTemplates()));
  count += static_cast<int>(co_await db.count(db.localTimeBlocks()));
  count += static_cast<int>(co_await db.count(db.localSleep()));
  count += static_cast<int>(co_await db.count(db.localReviews()));
  if (settings) --count;                        // the settings row is no review
  if (settings && settings->settings) ++count;  // but the user document's settings
  auto flight = std::make_shared<Flight>();
  flight->uid = uid;
  flight->progress = std::move(progress);
  flight->result.total = count;
  if (flight->progress) flight->progress(0, count);

  // The rows are read a page at a time into `items`, which is sent in batches of
  // kMaxWritesPerBatch as it fills; reading waits while kBatchesOnTheirWay are on their way, so
  // memory stays that of a few pages.
  std::vector<Item> items;
  int started = 0;
  const auto sendFull = [&](bool all) -> QCoro::Task<bool> {
    const std::size_t batch = firestore::kMaxWritesPerBatch;
    while (items.size() >= batch || (all && !items.empty())) {
      while (flight->open >= kBatchesOnTheirWay && !flight->abandoned) {
        if (flight->changed.isOpen()) flight->changed = AsyncGate();
        const AsyncGate changed = flight->changed;
        co_await changed.opened();
        if (!*alive) co_return false;
      }
      if (flight->abandoned) co_return false;
      const std::size_t n = std::min(items.size(), batch);
      std::vector<Item> slice(
          std::make_move_iterator(items.begin()),
          std::make_move_iterator(items.begin() + static_cast<std::ptrdiff_t>(n)));
      items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(n));
      const std::size_t index = flight->batches.size();
      flight->batches.push_back({static_cast<int>(n)});
      ++flight->open;
      spawn(sendBatch(flight, index, started, std::move(slice)));
      started += static_cast<int>(n);
    }
    co_return true;
  };

  bool complete = true;
  for (Collection collection : sync::kAllCollections) {
    const QString base = SyncRunContext::collectionPath(uid, collection) + QLatin1Char('/');
    if (collection == Collection::cycles) {
      for (auto& doc : cycles) items.push_back({base + doc.id, std::move(doc.fields), false});
      cycles.clear();
      auto sent = sendFull(false);
      if (!co_await std::move(sent)) complete = false;
      if (!complete) break;
      continue;
    }
    std::optional<QString> after;
    for (;;) {
      auto read = sync::readLocalDocumentPage(db, collection, after, firestore::kMaxWritesPerBatch);
      sync::LocalDocumentPage page = co_await std::move(read);
      if (!*alive) co_return SyncUploadResult();
      if (!page.lastId) break;
      after = page.lastId;
      for (auto& doc : page.docs) items.push_back({base + doc.id, std::move(doc.fields), false});
      auto sent = sendFull(false);
      if (!co_await std::move(sent)) {
        complete = false;
        break;
      }
    }
    if (!complete) break;
  }
  if (complete && settings && settings->settings) {
    items.push_back({SyncRunContext::userPath(uid),
                     ValueMap{{"settings", Value::fromJson(*settings->settings)}}, true});
  }
  if (complete) {
    auto rest = sendFull(true);
    co_await std::move(rest);
  }
  // Every batch started has ended before the run reports.
  while (*alive && flight->open > 0) {
    if (flight->changed.isOpen()) flight->changed = AsyncGate();
    const AsyncGate changed = flight->changed;
    co_await changed.opened();
  }
  if (!*alive) co_return SyncUploadResult();
  if (flight->abandoned) {
    SyncRunAbandoned abandoned(uid);
    log::debug(abandoned.message());
    throw abandoned;
  }
  SyncUploadResult& result = flight->result;
  std::sort(result.failures.begin(), result.failures.end(),
            [](const auto& a, const auto& b) { return a.at < b.at; });
  QString line = QStringLiteral("SyncService: uploaded ") + position(result.sent, count) +
                 QStringLiteral(" items for uid=") + uid;
  if (result.notSent() > 0) {
    line += QStringLiteral(" (") + QString::number(result.notSent()) +
            QStringLiteral(" not sent, in ") + QString::number(result.failures.size()) +
            QLatin1String(result.failures.size() == 1 ? " batch)" : " batches)");
  }
  log::debug(line);
  co_return SyncUploadResult(result);
}

}  // namespace vt
