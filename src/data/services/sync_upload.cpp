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
  struct Item {
    QString path;
    ValueMap fields;
    bool settings = false;
  };
  std::vector<Item> items;
  for (Collection collection : sync::kAllCollections) {
    const auto docs = co_await sync::readLocalDocuments(*context_.db, collection);
    const QString base = SyncRunContext::collectionPath(uid, collection) + QLatin1Char('/');
    for (const auto& doc : docs) items.push_back({base + doc.id, doc.fields, false});
  }
  if (const auto settings = co_await sync::readLocalSettings(*context_.db);
      settings && settings->settings) {
    items.push_back({SyncRunContext::userPath(uid),
                     ValueMap{{"settings", Value::fromJson(*settings->settings)}}, true});
  }
  const int count = static_cast<int>(items.size());
  if (progress) progress(0, count);
  int done = 0;
  for (std::size_t start = 0; start < items.size(); start += firestore::kMaxWritesPerBatch) {
    if (!context_.runMayWrite(uid)) {
      SyncRunAbandoned abandoned(uid);
      log::debug(abandoned.message());
      throw abandoned;
    }
    const std::size_t end = std::min(items.size(), start + firestore::kMaxWritesPerBatch);
    std::vector<std::vector<firestore::Write>> commits(1);
    for (std::size_t i = start; i < end; ++i) {
      if (items[i].settings) {
        // The settings map is replaced whole; kept in its slice's commit when it fits.
        std::vector<firestore::Write> pair{
            {items[i].path, ValueMap{{"settings", Value::deleteField()}}, SetMode::merge},
            {items[i].path, items[i].fields, SetMode::merge}};
        if ((end - start) + 1 <= static_cast<std::size_t>(firestore::kMaxWritesPerBatch)) {
          for (auto& w : pair) commits[0].push_back(std::move(w));
        } else {
          commits.push_back(std::move(pair));
        }
        continue;
      }
      commits[0].push_back({items[i].path, items[i].fields, SetMode::merge});
    }
    for (auto& writes : commits) {
      try {
        co_await context_.firestore->commit(std::move(writes));
      } catch (...) {
        if (!*alive) co_return;
        log::debug(QStringLiteral("SyncService upload batch failed at ") + QString::number(done) +
                   QLatin1Char('/') + QString::number(count) + QStringLiteral(": ") +
                   SyncRunContext::errorText(std::current_exception()));
      }
      if (!*alive) co_return;
    }
    done += static_cast<int>(end - start);
    if (progress) progress(done, count);
  }
  log::debug(QStringLiteral("SyncService: uploaded ") + QString::number(done) + QLatin1Char('/') +
             QString::number(count) + QStringLiteral(" items for uid=") + uid);
}

}  // namespace vt
