/*
 * Counts planner records in the local tables and in the user's cloud collections, and turns the
 * counts into text for a log line. The local reader awaits its five queries one after the other,
 * while the cloud reader starts all five counts first and only then awaits them. Both fill the
 * same value type, whose text form goes through toMap and then mapText.
 */
#include "data/services/planner_data_counts.h"

#include "data/local/app_database.h"
#include "data/services/task_timeout.h"
#include "platform/firebase/firestore/firestore.h"

namespace vt {

namespace {

// Texts go in without quotes and a nested object goes back through mapText, so the two functions
// recurse as deep as the nesting. Everything else, lists included, takes its compact JSON form: 5
// gives 5 and null gives null.
QString plainText(const Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_object()) return mapText(value);
  return QString::fromStdString(value.dump());
}

// The service's count of the collection at `path`, begun at once; none of its documents is sent.
StartedTask<std::int64_t> startCount(const std::shared_ptr<firestore::Firestore>& db,
                                     const QString& path, std::chrono::milliseconds limit) {
  // The label carries the path, as in "Reading users/u1/sleep", so that the five counts running
  // side by side can be told apart.
  return StartedTask<std::int64_t>(db->collection(path).count(), limit,
                                   QStringLiteral("Reading ") + path);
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
  // The separator goes before each entry but the first, so an empty object gives "{}".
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
  // The five counts go out together: the start waits for the slowest, not for their sum.
  const auto cycles = startCount(firestore, base + QStringLiteral("cycles"), perCollection);
  const auto templates =
      startCount(firestore, base + QStringLiteral("weeklyTemplates"), perCollection);
  const auto blocks = startCount(firestore, base + QStringLiteral("timeBlocks"), perCollection);
  const auto sleep = startCount(firestore, base + QStringLiteral("sleep"), perCollection);
  const auto reviews = startCount(firestore, base + QStringLiteral("reviews"), perCollection);
  PlannerDataCounts counts;
  // Awaited in the fixed order of the fields: if both sleep and cycles fail, the cycles error is
  // thrown, even when sleep failed earlier.
  counts.cycles = static_cast<int>(co_await cycles.result());
  counts.weeklyTemplates = static_cast<int>(co_await templates.result());
  counts.timeBlocks = static_cast<int>(co_await blocks.result());
  counts.sleep = static_cast<int>(co_await sleep.result());
  counts.reviews = static_cast<int>(co_await reviews.result());
  co_return counts;
}

}  // namespace vt
