#include "data/services/sync_upload.h"

#include "data/local/app_database.h"
#include "data/services/sync_documents.h"
#include "data/services/sync_download_exception.h"
#include "data/services/sync_run_context.h"
#include "platform/async/thread_check.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/logging/log.h"

#include <algorithm>

namespace vt {

namespace {

using firestore::SetMode;
using firestore::Value;
using firestore::ValueMap;
using sync::Collection;

}  // namespace

SyncUpload::SyncUpload(SyncRunContext& context) : context_(context) {}

QCoro::Task<> SyncUpload::run(QString uid, Progress progress) {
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
  if (progress) progress(0, count);

  // The rows are read a page at a time into `items`, which is sent in slices of
  // kMaxWritesPerBatch as it fills, so memory stays that of a few pages.
  std::vector<Item> items;
  int done = 0;
  const auto sendSlice = [](SyncUpload* self, std::vector<Item> slice, int doneBefore, int total,
                            QString user, std::shared_ptr<bool> engine) -> QCoro::Task<bool> {
    if (!self->context_.runMayWrite(user)) {
      SyncRunAbandoned abandoned(user);
      log::debug(abandoned.message());
      throw abandoned;
    }
    std::vector<std::vector<firestore::Write>> commits(1);
    for (Item& item : slice) {
      if (item.settings) {
        // The settings map is replaced whole; kept in its slice's commit when it fits.
        std::vector<firestore::Write> pair{
            {item.path, ValueMap{{"settings", Value::deleteField()}}, SetMode::merge},
            {item.path, item.fields, SetMode::merge}};
        if (slice.size() + 1 <= static_cast<std::size_t>(firestore::kMaxWritesPerBatch)) {
          for (auto& w : pair) commits[0].push_back(std::move(w));
        } else {
          commits.push_back(std::move(pair));
        }
        continue;
      }
      commits[0].push_back({item.path, std::move(item.fields), SetMode::merge});
    }
    for (auto& writes : commits) {
      try {
        co_await self->context_.firestore->commit(std::move(writes));
      } catch (...) {
        if (!*engine) co_return false;
        log::debug(QStringLiteral("SyncService upload batch failed at ") +
                   QString::number(doneBefore) + QLatin1Char('/') + QString::number(total) +
                   QStringLiteral(": ") + SyncRunContext::errorText(std::current_exception()));
      }
      if (!*engine) co_return false;
    }
    co_return true;
  };
  const auto sendFull = [&](bool all) -> QCoro::Task<bool> {
    const std::size_t batch = firestore::kMaxWritesPerBatch;
    while (items.size() >= batch || (all && !items.empty())) {
      const std::size_t n = std::min(items.size(), batch);
      std::vector<Item> slice(
          std::make_move_iterator(items.begin()),
          std::make_move_iterator(items.begin() + static_cast<std::ptrdiff_t>(n)));
      items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(n));
      auto sent = sendSlice(this, std::move(slice), done, count, uid, alive);
      if (!co_await std::move(sent)) co_return false;
      done += static_cast<int>(n);
      if (progress) progress(done, count);
    }
    co_return true;
  };

  for (Collection collection : sync::kAllCollections) {
    const QString base = SyncRunContext::collectionPath(uid, collection) + QLatin1Char('/');
    if (collection == Collection::cycles) {
      for (auto& doc : cycles) items.push_back({base + doc.id, std::move(doc.fields), false});
      cycles.clear();
      auto sent = sendFull(false);
      if (!co_await std::move(sent)) co_return;
      continue;
    }
    std::optional<QString> after;
    for (;;) {
      auto read = sync::readLocalDocumentPage(db, collection, after, firestore::kMaxWritesPerBatch);
      sync::LocalDocumentPage page = co_await std::move(read);
      if (!*alive) co_return;
      if (!page.lastId) break;
      after = page.lastId;
      for (auto& doc : page.docs) items.push_back({base + doc.id, std::move(doc.fields), false});
      auto sent = sendFull(false);
      if (!co_await std::move(sent)) co_return;
    }
  }
  if (settings && settings->settings) {
    items.push_back({SyncRunContext::userPath(uid),
                     ValueMap{{"settings", Value::fromJson(*settings->settings)}}, true});
  }
  auto rest = sendFull(true);
  if (!co_await std::move(rest)) co_return;
  log::debug(QStringLiteral("SyncService: uploaded ") + QString::number(done) + QLatin1Char('/') +
             QString::number(count) + QStringLiteral(" items for uid=") + uid);
}

}  // namespace vt
