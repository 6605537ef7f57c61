/*
 * Puts a temporary SQLite store behind a repository that counts writes and fails them on demand,
 * and supplies the page controller's dependencies. Calls made by a page go through the counting
 * repository, which throws while a failure counter is above zero and otherwise forwards to the
 * local store. The fixture's own helpers use the local store directly, so preparing or reading
 * data leaves the counters alone. Other helpers make the database itself refuse writes, through a
 * page limit or a second connection that holds the write lock.
 */
#include "tests/daily/daily_fixture.h"

#include "platform/errors/error.h"
#include "tests/support/wait.h"

#include <sqlite3.h>

namespace vt::test {

QCoro::Task<QString> CountingRepository::createTimeBlock(TimeBlockFields fields) {
  // Counted before the failure check, so a refused create still raises the number.
  ++creates;
  if (failCreates > 0) {
    --failCreates;
    throw Error(std::string("create failed"));
  }
  auto create = ForwardingPlannerRepository::createTimeBlock(std::move(fields));
  co_return co_await std::move(create);
}

QCoro::Task<> CountingRepository::updateTimeBlock(QString blockId, TimeBlockFields fields) {
  ++updates;
  auto update = ForwardingPlannerRepository::updateTimeBlock(std::move(blockId), std::move(fields));
  co_await std::move(update);
}

QCoro::Task<> CountingRepository::saveWeeklyTemplateSection(SectionRows items, QString key,
                                                            DateTime weekStart) {
  // A refused save is counted here because the throw skips the increment at the end. One failure
  // followed by a good retry therefore reads 2.
  if (failSectionSaves > 0) {
    --failSectionSaves;
    ++sectionSaves;
    throw Error(std::string("section save failed"));
  }
  co_await ForwardingPlannerRepository::saveWeeklyTemplateSection(items, key, weekStart);
  ++sectionSaves;
}

QCoro::Task<> CountingRepository::saveWeeklyTemplateField(QString field, QString value,
                                                          DateTime weekStart) {
  co_await ForwardingPlannerRepository::saveWeeklyTemplateField(field, value, weekStart);
  ++fieldSaves;
}

QCoro::Task<> CountingRepository::setSleepHoursForDay(DateTime day, double hours) {
  // Counts attempts, unlike fieldSaves, which rises after the store has accepted the write.
  ++sleepSaves;
  if (failSleepSaves > 0) {
    --failSleepSaves;
    throw Error(std::string("sleep save failed"));
  }
  co_await ForwardingPlannerRepository::setSleepHoursForDay(day, hours);
}

QCoro::Task<Json> CountingRepository::getReviewData(DateTime weekStart) {
  if (failReviewReads > 0) {
    --failReviewReads;
    throw Error(std::string("review read failed"));
  }
  co_return co_await ForwardingPlannerRepository::getReviewData(weekStart);
}

QCoro::Task<> CountingRepository::saveReviewData(DateTime weekStart, Json data) {
  // Recorded before forwarding, so a write that the store rejects is still listed. Month and day
  // are padded to two digits, as in 2026-03-09.
  reviewWrites.emplace_back(QStringLiteral("%1-%2-%3")
                                .arg(weekStart.year())
                                .arg(weekStart.month(), 2, 10, QLatin1Char('0'))
                                .arg(weekStart.day(), 2, 10, QLatin1Char('0')),
                            data);
  co_await ForwardingPlannerRepository::saveReviewData(weekStart, data);
  ++reviewSaves;
}

// Members are built in declaration order: the directory must exist before the database is opened
// in it, and each repository wraps the one before.
DailyFixture::DailyFixture()
    : db(std::make_shared<AppDatabase>(AppDatabase::openConnectionAt(dir.filePath("t.sqlite")))),
      local(std::make_shared<LocalPlannerRepository>(db)),
      repo(std::make_shared<CountingRepository>(local)) {}

// Runs while the members are still alive. The directory is declared first and so destroyed last,
// after the handles to the file inside it.
DailyFixture::~DailyFixture() { closeWhenSettled(*db); }

// The callbacks capture the fixture and read its flags at each call, so a test can flip demo or
// signedIn after the page has opened. The fixture must outlive the controller.
DailyPageController::Dependencies DailyFixture::deps() {
  DailyPageController::Dependencies d;
  d.repository = [this] { return std::static_pointer_cast<PlannerRepositoryInterface>(repo); };
  d.signedIn = [this] { return signedIn; };
  d.demoGuard = [this]() -> QCoro::Task<bool> {
    if (demo) ++demoNotices;
    co_return bool(demo);
  };
  d.korean = [this] { return korean; };
  d.showMessage = [this](const QString& text, int) { messages << text; };
  return d;
}

TimeBlockList DailyFixture::blocksOn(const DateTime& day) {
  return wait(local->getTimeBlocksForDay(day));
}

Json DailyFixture::weekTemplate(const DateTime& weekStart) {
  return wait(local->getWeeklyTemplate(weekStart));
}

void DailyFixture::addBlock(const QString& title, const QString& category, const DateTime& day,
                            int startHour, int startMinute, int minutes) {
  const DateTime start =
      DateTime::local(day.year(), day.month(), day.day(), startHour, startMinute);
  wait(local->createTimeBlock(
      vt::TimeBlockFields{title, category, 1, start, start.addMinutes(minutes)}));
}

void DailyFixture::fillTheDisk(int rowLength) {
  // The limit cannot go below the file's size: it becomes the size.
  wait(db->execute(QStringLiteral("PRAGMA max_page_count = 1")));
  const DateTime day = DateTime::local(2020, 1, 1);
  // Each pass adds one 15-minute block in 2020, and the first exception of any type ends the
  // filling. The bound of 500 turns a limit that never bites into an abort instead of an endless
  // loop.
  for (int i = 0; i < 500; ++i) {
    try {
      wait(local->createTimeBlock(vt::TimeBlockFields{QString(rowLength, QLatin1Char('f')),
                                                      QStringLiteral("life"), 1, day,
                                                      day.addMinutes(15)}));
    } catch (...) {
      return;
    }
  }
  qFatal("the database never filled up");
}

DailyFixture::AnotherProgram::AnotherProgram(const QString& file) {
  // The app's own connection may be ending a write of its own (a page's first save, a settings
  // write): the lock is taken once that write is over.
  if (sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) !=
          SQLITE_OK ||
      sqlite3_busy_timeout(db_, 10000) != SQLITE_OK ||
      sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    qFatal("the second connection could not take the write lock");
}

DailyFixture::AnotherProgram::~AnotherProgram() {
  // Nothing was written, so the rollback serves to give up the lock before the connection closes.
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db_);
}

std::unique_ptr<DailyFixture::AnotherProgram> DailyFixture::lockedByAnotherProgram() {
  return std::make_unique<AnotherProgram>(dir.filePath("t.sqlite"));
}

}  // namespace vt::test
