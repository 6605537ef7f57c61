/*
 * Keeps blocks, cycles, weekly templates, sleep hours and settings in memory and writes a line of
 * text for the calls it receives, so tests can check both the data and the traffic. Task-returning
 * operations first pass through one entry step, which records the call, may hold it until the test
 * releases it and may make it fail; only then do they touch the data. Watches skip that step: they
 * send the current state at once and again after each change notice. The put and add helpers fill
 * the store without leaving a call record.
 */
#include "tests/support/fake_planner_repository.h"

#include "core/utils/planner_date_utils.h"
#include "core/utils/planner_rules.h"
#include "platform/errors/error.h"

#include <QCoroSignal>
#include <QObject>

#include <algorithm>

namespace vt::test {

namespace {

// A QObject because the waiting coroutine awaits its signal; this is also why the generated moc
// file is included at the end.
class Gate : public QObject {
  Q_OBJECT
 public:
  bool open = false;
 signals:
  void opened();
};

QString key(const DateTime& t) { return PlannerDateUtils::dateKey(t); }

}  // namespace

// Keyed by the operation's plain method name. It sits behind a shared pointer so that a call
// waiting at a gate can keep it alive.
struct FakePlannerRepository::Private {
  // Failures still to be delivered; an entry stays in the map when it reaches zero.
  std::map<QString, int> failures;
  std::map<QString, std::shared_ptr<Gate>> armed;  // for the next call of the operation
  std::map<QString, std::shared_ptr<Gate>> held;   // the call waiting on it
};

// Local time to the minute, with hour and minute padded to two digits, so 9:05 ends in T09:05.
// Seconds are dropped, and call records therefore depend on the local time zone.
QString localStamp(const DateTime& t) {
  const DateTime l = t.toLocal();
  return QStringLiteral("%1T%2:%3")
      .arg(PlannerDateUtils::dateKey(l))
      .arg(l.hour(), 2, 10, QLatin1Char('0'))
      .arg(l.minute(), 2, 10, QLatin1Char('0'));
}

FakePlannerRepository::FakePlannerRepository() : d_(std::make_shared<Private>()), changes_(false) {}
FakePlannerRepository::~FakePlannerRepository() = default;

// A plain prefix match: "saveCycleGoal" also returns the saveCycleGoalTodos lines. Use count()
// when only one operation is meant.
QStringList FakePlannerRepository::callsStartingWith(const QString& prefix) const {
  QStringList out;
  for (const QString& c : calls) {
    if (c.startsWith(prefix)) out << c;
  }
  return out;
}

// Matches the bare name or the name followed by a space, so "saveCycleGoal" does not count
// saveCycleGoalTodos. The "replaceTimeBlocks:" detail lines are not counted either, neither as
// replacements nor as creations.
int FakePlannerRepository::count(const QString& name) const {
  int n = 0;
  for (const QString& c : calls) {
    if (c == name || c.startsWith(name + QLatin1Char(' '))) ++n;
  }
  return n;
}

// Adds to what is still pending: asking for two failures and then one more makes the next three
// calls fail.
void FakePlannerRepository::failNext(const QString& operation, int times) {
  d_->failures[operation] += times;
}

// Affects one call, the next to arrive. Arming twice before that call replaces the gate and still
// holds just one.
void FakePlannerRepository::holdNext(const QString& operation) {
  d_->armed[operation] = std::make_shared<Gate>();
}

// A waiting call goes first. If none waits, the armed gate is withdrawn and the next call passes
// freely; with neither, nothing happens.
void FakePlannerRepository::release(const QString& operation) {
  std::shared_ptr<Gate> gate;
  if (auto it = d_->held.find(operation); it != d_->held.end()) {
    gate = it->second;
    d_->held.erase(it);
  } else if (auto armed = d_->armed.find(operation); armed != d_->armed.end()) {
    gate = armed->second;
    d_->armed.erase(armed);
  }
  if (!gate) return;
  // The gate has already left its map, and the local pointer keeps it alive while the signal is
  // sent.
  gate->open = true;
  emit gate->opened();
}

// Order matters: the call is recorded before any waiting, so a test can see that a held call has
// arrived, and failures are looked up after the release, so failNext() still works on a call
// already being held.
QCoro::Task<> FakePlannerRepository::enter(QString operation, QString call) {
  calls << call;
  // This copy lives in the coroutine and keeps the maps valid across the wait.
  auto d = d_;
  if (auto it = d->armed.find(operation); it != d->armed.end()) {
    auto gate = it->second;
    d->armed.erase(it);
    // There is one waiting slot per operation, so release a held call before holding another of
    // the same name.
    d->held[operation] = gate;
    if (!gate->open) co_await qCoro(gate.get(), &Gate::opened);
  }
  // Throwing here leaves the stored data as it was, because callers change it only after this
  // step.
  if (auto it = d->failures.find(operation); it != d->failures.end() && it->second > 0) {
    --it->second;
    throw Error(std::string("fake failure"));
  }
}

// The number carries no meaning; it only tells the watches to read the store again.
void FakePlannerRepository::changed() { changes_.add(0); }

// Stores the block as given: unlike storeNew(), it neither clamps the priority nor converts the
// times to UTC. Only an empty id or status is filled in. Ids are not checked for duplicates, so
// avoid passing ones of the generated form, such as b3.
QString FakePlannerRepository::addBlock(PlannerTimeBlock block) {
  if (block.blockId.isEmpty()) block.blockId = QStringLiteral("b%1").arg(nextId_++);
  if (block.status.isEmpty()) block.status = QStringLiteral("planned");
  blocks_.push_back(block);
  changed();
  return block.blockId;
}

void FakePlannerRepository::putCycle(PlannerCycle cycle) {
  // The index is read before the cycle is moved, since std::move alone moves nothing. A cycle with
  // the same index is replaced.
  cycles_[cycle.cycleIndex] = std::move(cycle);
  changed();
}

// Replaces the whole record, where the save operations merge into it. The date is used as it is
// and not moved to the start of a week, so read it back with the same day.
void FakePlannerRepository::putTemplate(const DateTime& weekStart, Json record) {
  templates_[key(weekStart)] = std::move(record);
  changed();
}

// Sends no change notice, because no watch reads sleep hours; the same holds for settings.
void FakePlannerRepository::putSleep(const DateTime& day, double hours) {
  sleep_[key(day)] = hours;
}

void FakePlannerRepository::putSettings(Json settings) { settings_ = std::move(settings); }

// Deleted blocks stay in the store with their status changed, and this is where they are filtered
// out. The result is a sorted copy, so callers can keep it while the store changes.
std::vector<PlannerTimeBlock> FakePlannerRepository::liveBlocks() const {
  std::vector<PlannerTimeBlock> out;
  for (const auto& b : blocks_) {
    if (!PlannerRules::isDeleted(b.status)) out.push_back(b);
  }
  PlannerRules::sortByStart(out);
  return out;
}

// A week without a record gives an empty object rather than null, so callers can look up fields
// directly.
Json FakePlannerRepository::templateFor(const DateTime& weekStart) const {
  auto it = templates_.find(key(weekStart));
  return it == templates_.end() ? Json::object() : it->second;
}

std::optional<PlannerCycle> FakePlannerRepository::cycle(int index) const {
  auto it = cycles_.find(index);
  if (it == cycles_.end()) return std::nullopt;
  return it->second;
}

QCoro::Task<TimeBlockList> FakePlannerRepository::getTimeBlocksForDay(DateTime day) {
  co_await enter(QStringLiteral("getTimeBlocksForDay"),
                 QStringLiteral("getTimeBlocksForDay ") + key(day));
  // Reading starts after the entry step, so a held call returns the data as it stands when it is
  // released.
  const auto [from, to] = PlannerRules::dayRange(day);
  TimeBlockList out;
  for (const auto& b : liveBlocks()) {
    if (!b.startAt.isBefore(from) && b.startAt.isBefore(to)) out.push_back(b);
  }
  co_return out;
}

QCoro::Task<TimeBlockList> FakePlannerRepository::getTimeBlocksForRange(DateTime start,
                                                                        DateTime end) {
  co_await enter(
      QStringLiteral("getTimeBlocksForRange"),
      QStringLiteral("getTimeBlocksForRange ") + key(start) + QLatin1Char(' ') + key(end));
  TimeBlockList out;
  for (const auto& b : liveBlocks()) {
    // Only the start decides, with the end exclusive: a block starting exactly at the range's
    // start is included, one starting at its end is not, and one that began earlier and runs into
    // the range is left out.
    if (!b.startAt.isBefore(start) && b.startAt.isBefore(end)) out.push_back(b);
  }
  co_return out;
}

// Recorded when the stream is requested, not when someone listens. Since it skips the entry step,
// failNext() and holdNext() have no effect on it.
Stream<TimeBlockList> FakePlannerRepository::watchTimeBlocksForRange(DateTime start, DateTime end) {
  calls << QStringLiteral("watchTimeBlocksForRange ") + key(start) + QLatin1Char(' ') + key(end);
  Stream<int> triggers = changes_.stream();
  // The callback holds a bare pointer to this repository, which must therefore outlive the
  // subscription.
  return Stream<TimeBlockList>([this, start, end, triggers](Sink<TimeBlockList> sink) {
    auto emitNow = [this, start, end, sink] {
      TimeBlockList out;
      for (const auto& b : liveBlocks()) {
        if (!b.startAt.isBefore(start) && b.startAt.isBefore(end)) out.push_back(b);
      }
      sink.add(out);
    };
    // The current list goes out before listening for changes begins. Later, any change notice
    // sends the list again, even one about a cycle or template that leaves it the same.
    emitNow();
    auto sub =
        std::make_shared<Subscription>(triggers.listen([emitNow](const int&) { emitNow(); }));
    // std::function needs a callable it can copy, so copies share the one subscription through the
    // pointer.
    return std::function<void()>([sub] { sub->cancel(); });
  });
}

QCoro::Task<TimeBlockList> FakePlannerRepository::searchTimeBlocksByText(QString query) {
  co_await enter(QStringLiteral("searchTimeBlocksByText"),
                 QStringLiteral("searchTimeBlocksByText ") + query);
  // Finds nothing whatever the query; tests can check the recorded text, or hold or fail the call.
  co_return TimeBlockList{};
}

namespace {

// The single arg() call with four values fills all places in one pass, so a title that contains
// "%2" is kept as it is.
QString createCall(const TimeBlockFields& fields) {
  return QStringLiteral("createTimeBlock %1 %2 %3 %4")
      .arg(fields.title, fields.category, localStamp(fields.startAt), localStamp(fields.endAt));
}

}  // namespace

// Leaves the change notice to the caller, so that several blocks can be stored under one notice.
// Times are kept in UTC and the priority is clamped.
QString FakePlannerRepository::storeNew(const TimeBlockFields& fields) {
  PlannerTimeBlock b;
  b.blockId = QStringLiteral("b%1").arg(nextId_++);
  b.title = fields.title;
  b.category = fields.category;
  b.priority = PlannerRules::clampPriority(fields.priority);
  b.startAt = fields.startAt.toUtc();
  b.endAt = fields.endAt.toUtc();
  b.status = QStringLiteral("planned");
  blocks_.push_back(b);
  return b.blockId;
}

// Changes the status instead of erasing the block. An unknown id does nothing, and the notice is
// again the caller's task.
void FakePlannerRepository::markDeleted(const QString& blockId) {
  for (auto& b : blocks_) {
    if (b.blockId == blockId) b.status = QString::fromLatin1(PlannerRules::kDeletedStatus);
  }
}

QCoro::Task<QString> FakePlannerRepository::createTimeBlock(TimeBlockFields fields) {
  co_await enter(QStringLiteral("createTimeBlock"), createCall(fields));
  QString id = storeNew(fields);
  changed();
  co_return id;
}

// Acts as one step: a single hold or failure covers the whole replacement, and on failure nothing
// is created or deleted. Two new blocks and one deletion leave four records, the plain name and
// three detail lines with a colon.
QCoro::Task<QStringList> FakePlannerRepository::replaceTimeBlocks(
    std::vector<TimeBlockFields> created, QStringList deleted) {
  const QString name = QStringLiteral("replaceTimeBlocks");
  co_await enter(name, name);
  QStringList ids;
  for (const TimeBlockFields& fields : created) {
    calls << name + QLatin1Char(':') + createCall(fields);
    ids << storeNew(fields);
  }
  for (const QString& id : deleted) {
    calls << name + QStringLiteral(":deleteTimeBlock ") + id;
    markDeleted(id);
  }
  // One notice after all changes, so watches do not see the new blocks beside those about to be
  // deleted.
  changed();
  co_return ids;
}

// The record holds only the id, title and start; check other fields in the stored block. The
// status is not touched, so updating a deleted block does not bring it back.
QCoro::Task<> FakePlannerRepository::updateTimeBlock(QString blockId, TimeBlockFields fields) {
  co_await enter(QStringLiteral("updateTimeBlock"),
                 QStringLiteral("updateTimeBlock %1 %2 %3")
                     .arg(blockId, fields.title, localStamp(fields.startAt)));
  for (auto& b : blocks_) {
    if (b.blockId != blockId) continue;
    b.title = fields.title;
    b.category = fields.category;
    b.priority = PlannerRules::clampPriority(fields.priority);
    b.startAt = fields.startAt.toUtc();
    b.endAt = fields.endAt.toUtc();
  }
  // Sent even when no block had this id, so watches may repeat an unchanged list.
  changed();
}

QCoro::Task<> FakePlannerRepository::deleteTimeBlock(QString blockId) {
  co_await enter(QStringLiteral("deleteTimeBlock"), QStringLiteral("deleteTimeBlock ") + blockId);
  markDeleted(blockId);
  changed();
}

// Only recorded: the two optional values are ignored and the stored block stays as it is, so no
// notice is sent.
QCoro::Task<> FakePlannerRepository::updateTimeBlockExternalSync(QString blockId,
                                                                 std::optional<QString>,
                                                                 std::optional<QString>) {
  co_await enter(QStringLiteral("updateTimeBlockExternalSync"),
                 QStringLiteral("updateTimeBlockExternalSync ") + blockId);
}

Stream<std::optional<PlannerCycle>> FakePlannerRepository::watchCycleForDate(DateTime date) {
  calls << QStringLiteral("watchCycleForDate ") + key(date);
  Stream<int> triggers = changes_.stream();
  return Stream<std::optional<PlannerCycle>>(
      [this, date, triggers](Sink<std::optional<PlannerCycle>> sink) {
        auto emitNow = [this, date, sink] {
          // Stays empty when no cycle contains the date, and the empty value is sent too, so a
          // listener learns that there is none. The first match ends the search.
          std::optional<PlannerCycle> found;
          for (const auto& [index, c] : cycles_) {
            if (PlannerRules::cycleContainsDate(c.startDate, c.endDate, date)) {
              found = c;
              break;
            }
          }
          sink.add(found);
        };
        emitNow();
        auto sub =
            std::make_shared<Subscription>(triggers.listen([emitNow](const int&) { emitNow(); }));
        return std::function<void()>([sub] { sub->cancel(); });
      });
}

Stream<std::optional<PlannerCycle>> FakePlannerRepository::watchCycleByIndex(int cycleIndex) {
  calls << QStringLiteral("watchCycleByIndex %1").arg(cycleIndex);
  Stream<int> triggers = changes_.stream();
  return Stream<std::optional<PlannerCycle>>(
      [this, cycleIndex, triggers](Sink<std::optional<PlannerCycle>> sink) {
        // Looks the cycle up again at each notice, so a cycle created later reaches a listener
        // that first received nothing.
        auto emitNow = [this, cycleIndex, sink] { sink.add(cycle(cycleIndex)); };
        emitNow();
        auto sub =
            std::make_shared<Subscription>(triggers.listen([emitNow](const int&) { emitNow(); }));
        return std::function<void()>([sub] { sub->cancel(); });
      });
}

QCoro::Task<std::vector<PlannerCycle>> FakePlannerRepository::getAllCycles() {
  co_await enter(QStringLiteral("getAllCycles"), QStringLiteral("getAllCycles"));
  std::vector<PlannerCycle> out;
  for (const auto& [i, c] : cycles_) out.push_back(c);
  co_return out;
}

QCoro::Task<> FakePlannerRepository::ensureCycleExists(int cycleIndex, DateTime startDate) {
  co_await enter(QStringLiteral("ensureCycleExists"),
                 QStringLiteral("ensureCycleExists %1 %2").arg(cycleIndex).arg(key(startDate)));
  // An existing cycle is left alone even if its start date differs, and no notice is sent. The
  // call has been recorded all the same.
  if (cycles_.count(cycleIndex)) co_return;
  PlannerCycle c;
  c.id = PlannerRules::cycleIdFor(cycleIndex);
  c.title = PlannerRules::cycleTitleFor(cycleIndex);
  c.cycleIndex = cycleIndex;
  const auto [s, e] = PlannerRules::cycleDates(startDate);
  c.startDate = s;
  c.endDate = e;
  c.status = QStringLiteral("planned");
  cycles_[cycleIndex] = c;
  changed();
}

// Matches by the cycle's id, not its index, so a cycle added by putCycle() needs its id set to be
// found here.
QCoro::Task<> FakePlannerRepository::saveCycleGoal(QString cycleId, QString goal) {
  co_await enter(QStringLiteral("saveCycleGoal"), QStringLiteral("saveCycleGoal ") + cycleId);
  for (auto& [i, c] : cycles_) {
    if (c.id == cycleId) c.goal = goal;
  }
  changed();
}

QCoro::Task<> FakePlannerRepository::saveCycleGoalTodos(QString cycleId, Json todos) {
  co_await enter(QStringLiteral("saveCycleGoalTodos"),
                 QStringLiteral("saveCycleGoalTodos ") + cycleId);
  for (auto& [i, c] : cycles_) {
    if (c.id == cycleId) c.goalTodos = todos;
  }
  changed();
}

QCoro::Task<> FakePlannerRepository::saveCycleHabitItems(QString cycleId, Json items) {
  co_await enter(QStringLiteral("saveCycleHabitItems"), QStringLiteral("saveCycleHabitItems ") +
                                                            cycleId + QLatin1Char(' ') +
                                                            QString::fromStdString(items.dump()));
  for (auto& [i, c] : cycles_) {
    if (c.id == cycleId) c.habitItems = items;
  }
  changed();
}

QCoro::Task<Json> FakePlannerRepository::getWeeklyTemplate(DateTime weekStart) {
  co_await enter(QStringLiteral("getWeeklyTemplate"),
                 QStringLiteral("getWeeklyTemplate ") + key(weekStart));
  co_return templateFor(weekStart);
}

Stream<Json> FakePlannerRepository::watchWeeklyTemplate(DateTime weekStart) {
  calls << QStringLiteral("watchWeeklyTemplate ") + key(weekStart);
  Stream<int> triggers = changes_.stream();
  return Stream<Json>([this, weekStart, triggers](Sink<Json> sink) {
    // Sends the whole record each time, or an empty object while the week has none.
    auto emitNow = [this, weekStart, sink] { sink.add(templateFor(weekStart)); };
    emitNow();
    auto sub =
        std::make_shared<Subscription>(triggers.listen([emitNow](const int&) { emitNow(); }));
    return std::function<void()>([sub] { sub->cancel(); });
  });
}

QCoro::Task<WeeklyTemplates> FakePlannerRepository::getAllWeeklyTemplates() {
  co_await enter(QStringLiteral("getAllWeeklyTemplates"), QStringLiteral("getAllWeeklyTemplates"));
  WeeklyTemplates out(templates_.begin(), templates_.end());
  co_return out;
}

// The needle is recorded but not applied: all templates come back, so a caller that needs exact
// matches must filter them itself.
QCoro::Task<WeeklyTemplates> FakePlannerRepository::getWeeklyTemplatesMatching(QString needle) {
  co_await enter(QStringLiteral("getWeeklyTemplatesMatching"),
                 QStringLiteral("getWeeklyTemplatesMatching ") + needle);
  WeeklyTemplates out(templates_.begin(), templates_.end());
  co_return out;
}

// Gives no templates, even when some are stored, and the record does not include the date.
QCoro::Task<WeeklyTemplates> FakePlannerRepository::getAllWeeklyTemplatesForCycle(DateTime) {
  co_await enter(QStringLiteral("getAllWeeklyTemplatesForCycle"),
                 QStringLiteral("getAllWeeklyTemplatesForCycle"));
  co_return WeeklyTemplates{};
}

QCoro::Task<> FakePlannerRepository::saveWeeklyTemplateField(QString field, QString value,
                                                             DateTime weekStart) {
  co_await enter(
      QStringLiteral("saveWeeklyTemplateField"),
      QStringLiteral("saveWeeklyTemplateField %1 %2 %3").arg(key(weekStart), field, value));
  // Looking up a new week creates a null entry, which the next line turns into an object. The
  // reference is taken after the entry step, so it is not held across a wait.
  Json& record = templates_[key(weekStart)];
  if (!record.is_object()) record = Json::object();
  record[field.toStdString()] = value.toStdString();
  changed();
}

QCoro::Task<> FakePlannerRepository::saveWeeklyTemplateFields(Json fields, DateTime weekStart) {
  co_await enter(QStringLiteral("saveWeeklyTemplateFields"),
                 QStringLiteral("saveWeeklyTemplateFields %1 %2")
                     .arg(key(weekStart), QString::fromStdString(fields.dump())));
  Json& record = templates_[key(weekStart)];
  if (!record.is_object()) record = Json::object();
  // Merges at the top level: given fields overwrite, others stay, and a null value is stored as
  // null rather than removing the field.
  for (auto it = fields.begin(); it != fields.end(); ++it) record[it.key()] = it.value();
  changed();
}

QCoro::Task<> FakePlannerRepository::saveWeeklyTemplateSection(SectionRows items,
                                                               QString sectionKey,
                                                               DateTime weekStart) {
  // Built before the entry step because the call record contains the list as text.
  Json list = Json::array();
  for (const auto& row : items) list.push_back(row);
  co_await enter(QStringLiteral("saveWeeklyTemplateSection"),
                 QStringLiteral("saveWeeklyTemplateSection %1 %2 %3")
                     .arg(key(weekStart), sectionKey, QString::fromStdString(list.dump())));
  Json& record = templates_[key(weekStart)];
  if (!record.is_object()) record = Json::object();
  // Replaces the whole section, so saving no rows leaves an empty array there and not a missing
  // key.
  record[sectionKey.toStdString()] = list;
  changed();
}

QCoro::Task<Json> FakePlannerRepository::getReviewData(DateTime weekStart) {
  co_await enter(QStringLiteral("getReviewData"),
                 QStringLiteral("getReviewData ") + key(weekStart));
  co_return Json::object();
}

// The review is dropped after the call is recorded, so getReviewData() still returns an empty
// object afterwards.
QCoro::Task<> FakePlannerRepository::saveReviewData(DateTime weekStart, Json) {
  co_await enter(QStringLiteral("saveReviewData"),
                 QStringLiteral("saveReviewData ") + key(weekStart));
}

QCoro::Task<SleepHours> FakePlannerRepository::getSleepHoursForRange(DateTime start, DateTime end) {
  co_await enter(QStringLiteral("getSleepHoursForRange"),
                 QStringLiteral("getSleepHoursForRange %1 %2").arg(key(start), key(end)));
  SleepHours out;
  const QString from = key(start);
  const QString to = key(end);
  for (const auto& [k, v] : sleep_) {
    // Compares the day keys as text, which relies on keys sorting in date order. The end day is
    // excluded, so a week is asked for with the following Monday as its end.
    if (k >= from && k < to) out[k] = v;
  }
  co_return out;
}

QCoro::Task<> FakePlannerRepository::setSleepHoursForDay(DateTime day, double hours) {
  // The number is written in its short form: 8.0 appears as 8 and 7.5 as 7.5.
  co_await enter(QStringLiteral("setSleepHoursForDay"),
                 QStringLiteral("setSleepHoursForDay %1 %2").arg(key(day)).arg(hours));
  sleep_[key(day)] = hours;
}

QCoro::Task<Json> FakePlannerRepository::getUserSettings() {
  co_await enter(QStringLiteral("getUserSettings"), QStringLiteral("getUserSettings"));
  // Parentheses make a plain copy; with braces the JSON library could wrap the settings in an
  // array.
  co_return Json(settings_);
}

QCoro::Task<> FakePlannerRepository::saveUserSettings(Json settings) {
  co_await enter(QStringLiteral("saveUserSettings"),
                 QStringLiteral("saveUserSettings ") + QString::fromStdString(settings.dump()));
  // Replaces everything without merging: saving one key drops those saved before.
  settings_ = settings;
}

}  // namespace vt::test

#include "fake_planner_repository.moc"
