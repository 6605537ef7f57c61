#pragma once

#include "data/local/app_database.h"
#include "data/repositories/forwarding_planner_repository.h"
#include "data/repositories/local_planner_repository.h"
#include "features/daily/application/daily_page_controller.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

struct sqlite3;

namespace vt::test {

// A local store with counters of the writes the pages make and verbs that make the next write of
// a kind fail.
class CountingRepository final : public ForwardingPlannerRepository {
 public:
  explicit CountingRepository(std::shared_ptr<PlannerRepositoryInterface> inner)
      : ForwardingPlannerRepository(std::move(inner)) {}

  QCoro::Task<QString> createTimeBlock(TimeBlockFields fields) override;
  QCoro::Task<> updateTimeBlock(QString blockId, TimeBlockFields fields) override;
  QCoro::Task<> saveWeeklyTemplateSection(SectionRows items, QString key,
                                          DateTime weekStart) override;
  QCoro::Task<> saveWeeklyTemplateField(QString field, QString value, DateTime weekStart) override;
  QCoro::Task<> setSleepHoursForDay(DateTime day, double hours) override;
  QCoro::Task<Json> getReviewData(DateTime weekStart) override;
  QCoro::Task<> saveReviewData(DateTime weekStart, Json data) override;

  int creates = 0;
  int updates = 0;
  // Completed writes (a failed section save counts when it has failed).
  int sectionSaves = 0;
  int fieldSaves = 0;
  int sleepSaves = 0;
  int reviewSaves = 0;
  std::vector<std::pair<QString, Json>> reviewWrites;  // date key, data
  int failCreates = 0;                                 // the next n creates fail
  int failSectionSaves = 0;                            // the next n section saves fail
  int failSleepSaves = 0;
  int failReviewReads = 0;
};

// A temporary local database behind a counting repository, and the daily page's dependencies
// with a signed-in user, no demo account and the messages it shows collected.
struct DailyFixture {
  DailyFixture();
  DailyFixture(const DailyFixture&) = delete;
  DailyFixture& operator=(const DailyFixture&) = delete;
  ~DailyFixture();

  QTemporaryDir dir;
  std::shared_ptr<AppDatabase> db;
  std::shared_ptr<LocalPlannerRepository> local;
  std::shared_ptr<CountingRepository> repo;
  bool signedIn = true;
  bool demo = false;
  bool korean = false;
  int demoNotices = 0;
  QStringList messages;

  [[nodiscard]] DailyPageController::Dependencies deps();
  // The live (not deleted) blocks starting on the local day.
  [[nodiscard]] TimeBlockList blocksOn(const DateTime& day);
  [[nodiscard]] Json weekTemplate(const DateTime& weekStart);
  // Creates a block from local wall-clock times of `day`.
  void addBlock(const QString& title, const QString& category, const DateTime& day, int startHour,
                int startMinute, int minutes);

  // Fills the database file up to a page limit with blocks whose titles are `rowLength`
  // characters long, so that the next write of that size fails with SQLITE_FULL; "PRAGMA
  // max_page_count = 1000000" frees it again.
  void fillTheDisk(int rowLength);

  // While it lives, a second connection to the database file holds its write lock, as another
  // program would: the store's writes fail with SQLITE_BUSY once their busy timeout ends.
  class AnotherProgram {
   public:
    explicit AnotherProgram(const QString& file);
    ~AnotherProgram();
    AnotherProgram(const AnotherProgram&) = delete;
    AnotherProgram& operator=(const AnotherProgram&) = delete;

   private:
    sqlite3* db_ = nullptr;
  };
  [[nodiscard]] std::unique_ptr<AnotherProgram> lockedByAnotherProgram();
};

}  // namespace vt::test
