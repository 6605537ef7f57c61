#include "data/services/planner_data_counts.h"

#include "data/local/app_database.h"
#include "data/services/task_timeout.h"
#include "platform/firebase/firestore/firestore.h"

namespace vt {

namespace {

QString plainText(const Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_object()) return mapText(value);
  return QString::fromStdString(value.dump());
}

QCoro::Task<int> countCollection(std::shared_ptr<firestore::Firestore> db, QString path,
                                 std::chrono::milliseconds limit) {
  // The service counts the documents; none of them is sent.
  auto count = db->collection(path).count();
  const std::int64_t n =
      co_await withTimeout(std::move(count), limit, QStringLiteral("Reading ") + path);
  co_return static_cast<int>(n);
}

}  // namespace

Json PlannerDataCounts::toMap() const {
  Json map = Json::object();
  map["cycles"] = cycles;
  map["weeklyTemplates"] = weeklyTemplates;
  map["timeBlocks"] = timeBlocks;
  map["sleep"] = sleep;
  map["reviews"] = reviews;
  map["total"] = total();
  return map;
}

QString PlannerDataCounts::toString() const { return mapText(toMap()); }

QString mapText(const Json& map) {
  QString text = QStringLiteral("{");
  bool first = true;
  for (auto it = map.begin(); it != map.end(); ++it) {
    if (!first) text += QStringLiteral(", ");
    first = false;
    text += QString::fromStdString(it.key()) + QStringLiteral(": ") + plainText(it.value());
  }
  return text + QStringLiteral("}");
}

QCoro::Task<PlannerDataCounts> readLocalPlannerCounts(AppDatabase& database) {
  PlannerDataCounts counts;
  counts.cycles = static_cast<int>(co_await database.count(database.localCycles()));
  counts.weeklyTemplates =
      static_cast<int>(co_await database.count(database.localWeeklyTemplates()));
  counts.timeBlocks = static_cast<int>(co_await database.count(database.localTimeBlocks()));
  counts.sleep = static_cast<int>(co_await database.count(database.localSleep()));
  counts.reviews = static_cast<int>(co_await database.count(database.localReviews()));
  co_return counts;
}

QCoro::Task<PlannerDataCounts> readFirestorePlannerCounts(
    std::shared_ptr<firestore::Firestore> firestore, QString uid,
    std::chrono::milliseconds perCollection) {
  const QString base = QStringLiteral("users/") + uid + QLatin1Char('/');
  PlannerDataCounts counts;
  counts.cycles =
      co_await countCollection(firestore, base + QStringLiteral("cycles"), perCollection);
  counts.weeklyTemplates =
      co_await countCollection(firestore, base + QStringLiteral("weeklyTemplates"), perCollection);
  counts.timeBlocks =
      co_await countCollection(firestore, base + QStringLiteral("timeBlocks"), perCollection);
  counts.sleep = co_await countCollection(firestore, base + QStringLiteral("sleep"), perCollection);
  counts.reviews =
      co_await countCollection(firestore, base + QStringLiteral("reviews"), perCollection);
  co_return counts;
}

}  // namespace vt
