#pragma once

#include "data/repositories/planner_repository_interface.h"

#include <functional>
#include <memory>

namespace vt {

namespace sql {
class Transaction;
}

class AppDatabase;
class LocalSearchIndex;
class LocalTemplateSearchIndex;
struct LocalCycle;
struct LocalTimeBlock;

// The planner store on the local SQLite database. Ids of new blocks are random UUID version 4
// texts; block instants are stored as UTC date-time texts and UTC milliseconds; lists and maps
// as JSON text; every change time is the current UTC time text. Live views re-emit after every
// write through the same AppDatabase to their table.
//
// Saves that read a record and write it back (template saves, review saves, settings,
// ensureCycleExists) run inside one transaction, so overlapping saves of one record keep each
// other's keys. Search matches against an in-memory copy of the live blocks (LocalSearchIndex),
// loaded ahead by preloadSearchIndex or else at the first search, and reloaded whenever the
// table was changed other than through this store's block writes, which keep it current; results
// are those of a scan of the table.
// Blocks found with the same start are ordered by id. The weekly templates a search reads come
// from an in-memory copy of the decoded records (LocalTemplateSearchIndex), reduced to the values
// that hold the needle; the copy is read again whenever the table changed. Database failures are
// passed on unchanged; damaged JSON text reads as an empty list or map (a save over it keeps only
// the new content and the bookkeeping keys); an unparsable date-time text reads as the current
// local time.
//
// Lifetime: shares the ownership of `database`, which so lives at least as long as the store,
// and never closes it; a task it returned needs that database until it completes (holding the
// store or the database keeps it). Thread: the UI thread (the database's statements run on its
// worker).
class LocalPlannerRepository final : public PlannerRepositoryInterface {
 public:
  // A write's change to the cloud document it mirrors to: the collection ("users" with an empty
  // id for the user document's settings), the document id and the changed fields as the mirror
  // hands them over (a JSON object), and whether it is a block's deletion.
  struct CloudChange {
    QString collection;
    QString docId;
    Json fields;
    bool deletion = false;
  };
  // Called on the database's worker inside the transaction of a write, after its rows were
  // written, once per changed document (not for writes that change nothing to mirror: a block
  // deletion of an unknown id, an existing cycle's ensure, a block created with an empty span).
  // A throw rolls the write back.
  using ChangeRecorder = std::function<void(sql::Transaction&, const CloudChange&)>;

  explicit LocalPlannerRepository(std::shared_ptr<AppDatabase> database);

  // A store over the same database and search copies whose writes also call `recorder` in their
  // transaction. Every write then runs in one transaction.
  [[nodiscard]] std::shared_ptr<LocalPlannerRepository> recordingTo(ChangeRecorder recorder) const;

  QCoro::Task<TimeBlockList> getTimeBlocksForDay(DateTime day) override;
  QCoro::Task<TimeBlockList> getTimeBlocksForRange(DateTime start, DateTime end) override;
  Stream<TimeBlockList> watchTimeBlocksForRange(DateTime start, DateTime end) override;
  QCoro::Task<TimeBlockList> searchTimeBlocksByText(QString query) override;
  QCoro::Task<TimeBlockList> searchTimeBlocksNearDay(QString query, QDate today,
                                                     int count) override;
  // Loads the in-memory copy that searches match against ahead of the first search: a slice of
  // rows per job of the database's worker, so that other statements wait at most one slice; then
  // the decoded weekly templates in one job. A copy already current is kept. Stops without it when
  // the database fails or closes, and after the table changed under the load three times; a search
  // then loads what is missing itself. Never throws.
  QCoro::Task<> preloadSearchIndex();
  QCoro::Task<QString> createTimeBlock(TimeBlockFields fields) override;
  QCoro::Task<> updateTimeBlock(QString blockId, TimeBlockFields fields) override;
  QCoro::Task<> deleteTimeBlock(QString blockId) override;
  // One transaction; the search copy follows it.
  QCoro::Task<QStringList> replaceTimeBlocks(std::vector<TimeBlockFields> created,
                                             QStringList deleted) override;
  QCoro::Task<> updateTimeBlockExternalSync(QString blockId, std::optional<QString> externalEventId,
                                            std::optional<QString> syncHash) override;

  Stream<std::optional<PlannerCycle>> watchCycleForDate(DateTime date) override;
  Stream<std::optional<PlannerCycle>> watchCycleByIndex(int cycleIndex) override;
  QCoro::Task<std::vector<PlannerCycle>> getAllCycles() override;
  QCoro::Task<> ensureCycleExists(int cycleIndex, DateTime startDate) override;
  QCoro::Task<> saveCycleGoal(QString cycleId, QString goal) override;
  QCoro::Task<> saveCycleGoalTodos(QString cycleId, Json todos) override;
  QCoro::Task<> saveCycleHabitItems(QString cycleId, Json items) override;

  QCoro::Task<Json> getWeeklyTemplate(DateTime weekStart) override;
  Stream<Json> watchWeeklyTemplate(DateTime weekStart) override;
  QCoro::Task<WeeklyTemplates> getAllWeeklyTemplates() override;
  // Decodes only the records whose stored text, lower-cased, contains `needle` (every record
  // when `needle` holds a character the stored text escapes: a quote, a backslash, a control
  // character).
  QCoro::Task<WeeklyTemplates> getWeeklyTemplatesMatching(QString needle) override;
  // getWeeklyTemplatesMatching, leaving out the hits farther than the `count`-th nearest.
  QCoro::Task<WeeklyTemplates> getWeeklyTemplatesMatchingNear(QString needle, QDate today,
                                                              int count) override;
  QCoro::Task<WeeklyTemplates> getAllWeeklyTemplatesForCycle(DateTime cycleStart) override;
  QCoro::Task<> saveWeeklyTemplateField(QString field, QString value, DateTime weekStart) override;
  QCoro::Task<> saveWeeklyTemplateFields(Json fields, DateTime weekStart) override;
  QCoro::Task<> saveWeeklyTemplateSection(SectionRows items, QString key,
                                          DateTime weekStart) override;

  QCoro::Task<Json> getReviewData(DateTime weekStart) override;
  QCoro::Task<> saveReviewData(DateTime weekStart, Json data) override;
  QCoro::Task<SleepHours> getSleepHoursForRange(DateTime start, DateTime end) override;
  QCoro::Task<TimeBlockList> getSleepBlocksForRange(DateTime start, DateTime end) override;
  QCoro::Task<> setSleepHoursForDay(DateTime day, double hours) override;
  QCoro::Task<Json> getUserSettings() override;
  QCoro::Task<> saveUserSettings(Json settings) override;

  // The row conversions, shared with the other readers of the local tables.
  [[nodiscard]] static PlannerTimeBlock timeBlockFromRow(const LocalTimeBlock& row);
  // timeBlockFromRow; sets `timeDependent` when the result depends on the clock or the time zone
  // (a start or end text that is not a UTC date-time), and leaves it alone otherwise.
  [[nodiscard]] static PlannerTimeBlock timeBlockFromRow(const LocalTimeBlock& row,
                                                         bool& timeDependent);
  [[nodiscard]] static PlannerCycle cycleFromRow(const LocalCycle& row);
  // A JSON array text as a list, anything else (including invalid JSON) as an empty list.
  [[nodiscard]] static Json decodeJsonList(const QString& text);
  // A JSON object text as a map, anything else (including invalid JSON) as an empty map.
  [[nodiscard]] static Json decodeJsonMap(const QString& text);

  // The id of the settings row in local_reviews.
  static constexpr const char* kSettingsRowId = "__settings__";

 private:
  // Merges `content` (a JSON object) into the week's record inside one transaction.
  QCoro::Task<> mergeIntoWeek(Json content, DateTime weekStart);

  // Runs `body` in one transaction (through the recorder when there is one).
  QCoro::Task<> commit(std::function<void(sql::Transaction&, const ChangeRecorder&)> body);

  std::shared_ptr<AppDatabase> database_;
  AppDatabase& db_;  // *database_
  std::shared_ptr<LocalSearchIndex> searchIndex_;
  std::shared_ptr<LocalTemplateSearchIndex> templateIndex_;
  ChangeRecorder recorder_;
};

}  // namespace vt
