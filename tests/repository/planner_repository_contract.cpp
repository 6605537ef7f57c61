/*
 * Checks one set of behaviours against whatever planner store the injected factory builds, so
 * different stores can be held to the same rules. Qt Test calls init and cleanup around each test
 * function and data row, which gives every run a new store and a clock fixed at kNow. A test
 * writes through repo(), blocks on the result with wait, then compares what reads or a recorded
 * stream give back. The functions ending in _data supply rows that the matching test fetches by
 * column name. Where stores may differ, traits_ selects the expectation.
 */
#include "tests/repository/planner_repository_contract.h"

#include "core/utils/clock.h"
#include "tests/support/wait.h"

#include <QTest>

#include <algorithm>

namespace vt::test {

// Wall-clock time in the machine's own zone, so expectations about local days hold wherever the
// tests run.
DateTime at(int year, int month, int day, int hour, int minute) {
  return DateTime::local(year, month, day, hour, minute);
}

// Keeps the order of the list, so comparing titles checks sorting as well as membership.
QStringList titles(const TimeBlockList& blocks) {
  QStringList out;
  for (const auto& b : blocks) out << b.title;
  return out;
}

namespace {

// The instant the tests run at. Its 250 ms make a timestamp that drops the fraction differ from
// kNowText, the same instant as stored text.
const DateTime kNow = DateTime::utc(2026, 3, 9, 10, 0, 0, 250);
const QString kNowText = QStringLiteral("2026-03-09T10:00:00.250Z");

// Returns the first match, or null when there is none. The pointer refers into the list passed in;
// callers that pass a temporary must copy what they need within the same expression.
const PlannerTimeBlock* byTitle(const TimeBlockList& blocks, const QString& title) {
  auto it = std::find_if(blocks.begin(), blocks.end(),
                         [&](const PlannerTimeBlock& b) { return b.title == title; });
  return it == blocks.end() ? nullptr : &*it;
}

// The value under `key`, or null.
Json fieldOf(const Json& record, const char* key) {
  // Indexing a const object needs the key to be present, so the lookup uses find. A missing key
  // and a stored null give the same result here.
  auto it = record.find(key);
  return it == record.end() ? Json() : *it;
}

// The JSON text of `value`; with `keyOrderMatters` false, with every map's keys sorted.
std::string jsonText(const Json& value, bool keyOrderMatters) {
  // nlohmann::json keeps object keys sorted, so the round trip through text turns {"b":1,"a":2}
  // into {"a":2,"b":1} at any depth, while arrays keep their order. Comparing text also tells 6
  // from 6.0.
  return keyOrderMatters ? value.dump() : nlohmann::json::parse(value.dump()).dump();
}

// Reads traits_, so it works only inside members of the contract class, and a mismatch returns
// from the calling function as QCOMPARE does. An argument with commas inside braces needs its own
// parentheses, or the preprocessor splits it.
#define QCOMPARE_JSON(actual, expected)                     \
  QCOMPARE(jsonText(Json(actual), traits_.mapKeyOrderKept), \
           jsonText(Json(expected), traits_.mapKeyOrderKept))

std::string text(const Json& record, const char* key) {
  auto it = record.find(key);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string("<none>");
}

// Listens to a stream for the life of the recorder and keeps what it delivered.
template <typename T>
class Recorder {
 public:
  // The callbacks share ownership of the state and do not capture the recorder, so a delivery that
  // arrives late still writes to live memory. The state exists before listen is called, which also
  // keeps values delivered during that call.
  explicit Recorder(const Stream<T>& stream) : state_(std::make_shared<State>()) {
    auto state = state_;
    subscription_ = stream.listen([state](const T& v) { state->values.push_back(v); },
                                  [state](std::exception_ptr) { state->failed = true; });
  }

  // Processes events until the total recorded since construction reaches count, and returns false
  // on timeout. Earlier values count too, so this does not wait for count new ones.
  [[nodiscard]] bool waitForValues(std::size_t count, int timeoutMs = 5000) const {
    return QTest::qWaitFor([this, count] { return state_->values.size() >= count; }, timeoutMs);
  }
  // Waits until the latest value satisfies `ok`.
  template <typename P>
  [[nodiscard]] bool waitForLatest(P ok, int timeoutMs = 5000) const {
    // Looks at the newest value alone: one that matched but was replaced before the check is not
    // noticed. The empty test comes first because back() needs an element.
    return QTest::qWaitFor(
        [this, &ok] { return !state_->values.empty() && ok(state_->values.back()); }, timeoutMs);
  }
  // Refers to the live vector. Further deliveries can reallocate it, so don't hold references to
  // its elements while events are being processed.
  [[nodiscard]] const std::vector<T>& values() const { return state_->values; }
  [[nodiscard]] bool failed() const { return state_->failed; }

 private:
  struct State {
    std::vector<T> values;
    bool failed = false;
  };
  std::shared_ptr<State> state_;
  // Declared after state_, so it is destroyed first.
  Subscription subscription_;
};

// Builds rows in the order given, each with status "none"; the template tests spell out the same
// two keys in their expected JSON.
SectionRows rows(std::initializer_list<const char*> texts) {
  SectionRows out;
  for (const char* t : texts) out.push_back(Json{{"text", t}, {"status", "none"}});
  return out;
}

}  // namespace

// Keeps the clock override alive from init to cleanup. Defining it here lets the class hold it by
// pointer without the override type being complete elsewhere.
struct PlannerRepositoryContract::ClockHolder {
  Clock::Override clock{kNow};
};

PlannerRepositoryContract::PlannerRepositoryContract(ContractStoreFactory factory,
                                                     ContractTraits traits, QObject* parent)
    : QObject(parent), factory_(std::move(factory)), traits_(traits) {}

// Defaulted here and not in the class because destroying the owned ClockHolder needs its full
// definition.
PlannerRepositoryContract::~PlannerRepositoryContract() = default;

void PlannerRepositoryContract::init() {
  // The clock is fixed before the factory runs, so a store that reads the time while being built
  // already sees kNow.
  clock_ = std::make_unique<ClockHolder>();
  store_ = factory_();
  // A failure inside init makes Qt Test skip the test function, so tests can use the store without
  // checking it again.
  QVERIFY(store_);
}

void PlannerRepositoryContract::cleanup() {
  // Reverse of init: the store goes first, while the clock is still fixed.
  store_.reset();
  clock_.reset();
}

// Valid between init and cleanup only, since it dereferences store_ unchecked.
PlannerRepositoryInterface& PlannerRepositoryContract::repo() { return store_->repository(); }

// ---- Time blocks ----

void PlannerRepositoryContract::dayReadTakesBlocksStartingOnThatLocalDay_data() {
  QTest::addColumn<DateTime>("start");
  QTest::addColumn<int>("minutes");
  QTest::addColumn<DateTime>("day");
  QTest::addColumn<bool>("found");
  QTest::newRow("23:30 to 00:30, its start day")
      << at(2026, 3, 10, 23, 30) << 60 << at(2026, 3, 10) << true;
  QTest::newRow("23:30 to 00:30, not the next day")
      << at(2026, 3, 10, 23, 30) << 60 << at(2026, 3, 11) << false;
  // Midnight belongs to the day it opens: the lower bound of a day is included and the upper one
  // is not.
  QTest::newRow("at midnight, that day") << at(2026, 3, 11) << 30 << at(2026, 3, 11) << true;
  QTest::newRow("at midnight, not the day before")
      << at(2026, 3, 11) << 30 << at(2026, 3, 10) << false;
  QTest::newRow("time of the day argument is ignored")
      << at(2026, 3, 10, 8) << 30 << at(2026, 3, 10, 22, 15) << true;
  // 8 March and 1 November 2026 have 23 and 25 hours in zones with New York's rules.
  QTest::newRow("00:30 after a 23-hour day, not that day")
      << at(2026, 3, 9, 0, 30) << 30 << at(2026, 3, 8) << false;
  QTest::newRow("00:30 after a 23-hour day, its own day")
      << at(2026, 3, 9, 0, 30) << 30 << at(2026, 3, 9) << true;
  // The opposite case: on a 25-hour day, midnight plus 24 hours is only 23:00 of the same day, and
  // a block at 23:30 would be lost.
  QTest::newRow("23:30 of a 25-hour day")
      << at(2026, 11, 1, 23, 30) << 30 << at(2026, 11, 1) << true;
}

void PlannerRepositoryContract::dayReadTakesBlocksStartingOnThatLocalDay() {
  QFETCH(DateTime, start);
  QFETCH(int, minutes);
  QFETCH(DateTime, day);
  QFETCH(bool, found);
  wait(repo().createTimeBlock(
      vt::TimeBlockFields{"Block", "growth", 1, start, start.addMinutes(minutes)}));
  QCOMPARE(titles(wait(repo().getTimeBlocksForDay(day))),
           found ? QStringList{"Block"} : QStringList{});
}

// The blocks are created out of time order, so the expected list also proves sorting by start:
// 09:00, 10:30, then just before 12:00.
void PlannerRepositoryContract::rangeIncludesStartAndExcludesEnd() {
  const DateTime start = at(2026, 3, 9, 9);
  const DateTime end = at(2026, 3, 9, 12);
  wait(repo().createTimeBlock(vt::TimeBlockFields{"at end", "growth", 1, end, end.addMinutes(30)}));
  wait(repo().createTimeBlock(
      vt::TimeBlockFields{"inside", "growth", 1, start.addMinutes(90), end}));
  wait(repo().createTimeBlock(
      vt::TimeBlockFields{"at start", "growth", 1, start, start.addMinutes(30)}));
  // Starts at 08:30 and overlaps the range until 09:30, yet is not expected: the start decides,
  // not the overlap.
  wait(repo().createTimeBlock(vt::TimeBlockFields{"runs into range", "growth", 1,
                                                  start.addMinutes(-30), start.addMinutes(30)}));
  // One millisecond before the excluded end, the nearest block to the bound that must still be
  // found.
  wait(repo().createTimeBlock(vt::TimeBlockFields{"just before end", "growth", 1,
                                                  end.addMicroseconds(-1000), end.addMinutes(30)}));
  QCOMPARE(titles(wait(repo().getTimeBlocksForRange(start, end))),
           (QStringList{"at start", "inside", "just before end"}));
  // Bounds given as UTC values name the same instants.
  QCOMPARE(titles(wait(repo().getTimeBlocksForRange(start.toUtc(), end.toUtc()))),
           (QStringList{"at start", "inside", "just before end"}));
}

// Queries are trimmed first and need at least two characters after that; "  b  " shrinks to one
// letter and finds nothing. Expected titles are listed in order of start.
void PlannerRepositoryContract::searchMatchesTitlesAndNotes_data() {
  QTest::addColumn<QString>("query");
  QTest::addColumn<QStringList>("expected");
  QTest::newRow("one letter") << "a" << QStringList{};
  QTest::newRow("blanks only") << "    " << QStringList{};
  QTest::newRow("one letter between blanks") << "  b  " << QStringList{};
  // Trimmed to "aB", this finds one block by its title and "Reading" by its notes, ignoring case.
  // The deleted block also contains "ab" and must stay out.
  QTest::newRow("two letters, mixed case, blanks around")
      << "  aB " << QStringList{"weekly ab sync", "Reading"};
  QTest::newRow("korean") << "수면" << QStringList{"수면 계획"};
  QTest::newRow("accented capitals fold") << "ÉC" << QStringList{"École prep"};
  QTest::newRow("percent is literal") << "0%" << QStringList{"100% done"};
  // If percent signs acted as wildcards, this query would match every block.
  QTest::newRow("two percents match nothing") << "%%" << QStringList{};
  // As a one-character wildcard the underscore would also find "xzy plan", which the test stores
  // for this purpose.
  QTest::newRow("underscore is literal") << "x_y" << QStringList{"x_y plan"};
  // In the C++ literal this is a backslash followed by n, not a line break, and it occurs inside
  // path\name.
  QTest::newRow("backslash is literal") << "\\n" << QStringList{"path\\name"};
  QTest::newRow("no match") << "zz" << QStringList{};
}

void PlannerRepositoryContract::searchMatchesTitlesAndNotes() {
  QFETCH(QString, query);
  QFETCH(QStringList, expected);
  const DateTime day = at(2026, 3, 9);
  wait(repo().createTimeBlock(vt::TimeBlockFields{"weekly ab sync", "growth", 1,
                                                  day.addSeconds(3600), day.addSeconds(7200)}));
  // Goes through the store because the fields passed to createTimeBlock here carry no notes. The
  // title lacks "ab", so a hit can come from the notes alone.
  store_->insertBlockWithNotes("Reading", "chapter AB notes", day.addSeconds(2 * 3600),
                               day.addSeconds(3 * 3600));
  wait(repo().createTimeBlock(vt::TimeBlockFields{
      "수면 계획", "growth", 1, day.addSeconds(4 * 3600), day.addSeconds(5 * 3600)}));
  wait(repo().createTimeBlock(vt::TimeBlockFields{
      "École prep", "growth", 1, day.addSeconds(5 * 3600), day.addSeconds(6 * 3600)}));
  wait(repo().createTimeBlock(vt::TimeBlockFields{
      "100% done", "growth", 1, day.addSeconds(6 * 3600), day.addSeconds(7 * 3600)}));
  wait(repo().createTimeBlock(vt::TimeBlockFields{"xzy plan", "growth", 1, day.addSeconds(7 * 3600),
                                                  day.addSeconds(8 * 3600)}));
  wait(repo().createTimeBlock(vt::TimeBlockFields{"x_y plan", "growth", 1, day.addSeconds(8 * 3600),
                                                  day.addSeconds(9 * 3600)}));
  wait(repo().createTimeBlock(vt::TimeBlockFields{
      "path\\name", "growth", 1, day.addSeconds(9 * 3600), day.addSeconds(10 * 3600)}));
  wait(repo().createTimeBlock(vt::TimeBlockFields{
      "deleted ab", "growth", 1, day.addSeconds(10 * 3600), day.addSeconds(11 * 3600)}));
  const auto all = wait(repo().getTimeBlocksForDay(day));
  // Deleted before the search runs, so a search that still saw deleted blocks would return an
  // extra title for "ab".
  wait(repo().deleteTimeBlock(byTitle(all, "deleted ab")->blockId));

  QCOMPARE(titles(wait(repo().searchTimeBlocksByText(query))), expected);
}

// Stored priorities lie between 1 and 10; values outside are moved to the nearer bound and not
// rejected.
void PlannerRepositoryContract::writesClampPriority_data() {
  QTest::addColumn<int>("given");
  QTest::addColumn<int>("stored");
  QTest::newRow("0") << 0 << 1;
  QTest::newRow("12") << 12 << 10;
  QTest::newRow("negative") << -5 << 1;
  QTest::newRow("in range") << 7 << 7;
}

void PlannerRepositoryContract::writesClampPriority() {
  QFETCH(int, given);
  QFETCH(int, stored);
  const DateTime start = at(2026, 3, 9, 9);
  wait(repo().createTimeBlock(
      vt::TimeBlockFields{"Block", "growth", given, start, start.addMinutes(30)}));
  auto blocks = wait(repo().getTimeBlocksForDay(start));
  QCOMPARE(blocks.size(), std::size_t(1));
  QCOMPARE(blocks[0].priority, stored);
  // Puts 5 in between the two writes of the given value. For 12, the stored value goes 10, 5, 10,
  // so the final read cannot pass on what the create left behind.
  wait(repo().updateTimeBlock(
      blocks[0].blockId, vt::TimeBlockFields{"Block", "growth", 5, start, start.addMinutes(30)}));
  wait(repo().updateTimeBlock(blocks[0].blockId, vt::TimeBlockFields{"Block", "growth", given,
                                                                     start, start.addMinutes(30)}));
  QCOMPARE(wait(repo().getTimeBlocksForDay(start))[0].priority, stored);
}

void PlannerRepositoryContract::createdBlockReadsBack() {
  // Seconds, milliseconds and microseconds are all non-zero, so a store that rounds times fails
  // the moment comparisons below.
  const DateTime start = DateTime::local(2026, 3, 9, 9, 15, 2, 123, 456);
  const DateTime end = start.addMinutes(45);
  const vt::TimeBlockFields fields{"Deep work", "impact_indirect", 3, start, end};
  const QString id = wait(repo().createTimeBlock(fields));
  const auto blocks = wait(repo().getTimeBlocksForDay(start));
  QCOMPARE(blocks.size(), std::size_t(1));
  const PlannerTimeBlock& b = blocks[0];
  QVERIFY(!id.isEmpty());
  QCOMPARE(b.blockId, id);
  QCOMPARE(b.title, QStringLiteral("Deep work"));
  QCOMPARE(b.category, QStringLiteral("impact_indirect"));
  QCOMPARE(b.status, QStringLiteral("planned"));
  QVERIFY(!b.notes && !b.externalEventId && !b.syncHash);
  // Compares instants, so a store may return the time in UTC or local form.
  QVERIFY(b.startAt.isAtSameMomentAs(start));
  QVERIFY(b.endAt.isAtSameMomentAs(end));
  // The block lasts 45 minutes, which makes 3 slots.
  QCOMPARE(b.durationSlots(), 3);
  // A second block with the same title and start is a block of its own, under the id given.
  const QString twin = wait(repo().createTimeBlock(fields));
  QVERIFY(!twin.isEmpty() && twin != id);
  QStringList ids;
  for (const PlannerTimeBlock& block : wait(repo().getTimeBlocksForDay(start)))
    ids << block.blockId;
  // Both blocks start at the same moment, so their relative order is left open and the ids are
  // sorted before comparing.
  ids.sort();
  QStringList expected{id, twin};
  expected.sort();
  QCOMPARE(ids, expected);
}

void PlannerRepositoryContract::updateReplacesOnlyItsFields() {
  const DateTime start = at(2026, 3, 9, 9);
  wait(
      repo().createTimeBlock(vt::TimeBlockFields{"Old", "growth", 2, start, start.addMinutes(30)}));
  const QString id = wait(repo().getTimeBlocksForDay(start))[0].blockId;
  // Sets values that the update below does not carry. They must survive it, as must the status.
  wait(repo().updateTimeBlockExternalSync(id, QStringLiteral("event-1"), QStringLiteral("hash")));
  const DateTime newStart = at(2026, 3, 10, 14);
  wait(repo().updateTimeBlock(
      id, vt::TimeBlockFields{"New", "life", 4, newStart, newStart.addMinutes(60)}));

  // The start moves from 9 to 10 March, so the block has to leave the old day's result and not
  // just appear in the new one.
  QVERIFY(wait(repo().getTimeBlocksForDay(start)).empty());
  const auto moved = wait(repo().getTimeBlocksForDay(newStart));
  QCOMPARE(moved.size(), std::size_t(1));
  QCOMPARE(moved[0].blockId, id);
  QCOMPARE(moved[0].title, QStringLiteral("New"));
  QCOMPARE(moved[0].category, QStringLiteral("life"));
  QCOMPARE(moved[0].priority, 4);
  QVERIFY(moved[0].endAt.isAtSameMomentAs(newStart.addMinutes(60)));
  QCOMPARE(moved[0].status, QStringLiteral("planned"));
  QCOMPARE(moved[0].externalEventId.value_or("<none>"), QStringLiteral("event-1"));
  QCOMPARE(moved[0].syncHash.value_or("<none>"), QStringLiteral("hash"));
}

void PlannerRepositoryContract::externalSyncSetsAndClears() {
  const DateTime start = at(2026, 3, 9, 9);
  wait(repo().createTimeBlock(
      vt::TimeBlockFields{"Block", "growth", 1, start, start.addMinutes(30)}));
  const QString id = wait(repo().getTimeBlocksForDay(start))[0].blockId;
  wait(repo().updateTimeBlockExternalSync(id, QStringLiteral("event-1"), QStringLiteral("h1")));
  auto b = wait(repo().getTimeBlocksForDay(start))[0];
  QCOMPARE(b.externalEventId.value_or("<none>"), QStringLiteral("event-1"));
  QCOMPARE(b.syncHash.value_or("<none>"), QStringLiteral("h1"));
  // A null id means clear, not leave alone, while the hash given in the same call is still
  // written.
  wait(repo().updateTimeBlockExternalSync(id, std::nullopt, QStringLiteral("h2")));
  b = wait(repo().getTimeBlocksForDay(start))[0];
  QVERIFY(!b.externalEventId);
  QCOMPARE(b.syncHash.value_or("<none>"), QStringLiteral("h2"));
  QCOMPARE(b.title, QStringLiteral("Block"));
}

void PlannerRepositoryContract::deletedBlockIsGoneEverywhere() {
  const DateTime day = at(2026, 3, 9);
  const DateTime start = at(2026, 3, 9, 9);
  wait(repo().createTimeBlock(
      vt::TimeBlockFields{"Focus ab", "growth", 1, start, start.addMinutes(30)}));
  wait(repo().createTimeBlock(
      vt::TimeBlockFields{"Other ab", "growth", 1, start.addMinutes(60), start.addMinutes(90)}));
  // Opened before the deletion, so the live view is checked as well as the one-time reads.
  Recorder<TimeBlockList> range(repo().watchTimeBlocksForRange(day, day.addCalendarDays(1)));
  // Waits until both blocks have been seen, so the later single-title list can be put down to the
  // deletion.
  QVERIFY(range.waitForLatest([](const TimeBlockList& l) { return l.size() == 2; }));

  const QString id = byTitle(wait(repo().getTimeBlocksForDay(day)), "Focus ab")->blockId;
  wait(repo().deleteTimeBlock(id));

  QCOMPARE(titles(wait(repo().getTimeBlocksForDay(day))), QStringList{"Other ab"});
  QCOMPARE(titles(wait(repo().getTimeBlocksForRange(day, day.addCalendarDays(1)))),
           QStringList{"Other ab"});
  QCOMPARE(titles(wait(repo().searchTimeBlocksByText("ab"))), QStringList{"Other ab"});
  QVERIFY(range.waitForLatest(
      [](const TimeBlockList& l) { return titles(l) == QStringList{"Other ab"}; }));
  QVERIFY(!range.failed());
}

void PlannerRepositoryContract::rangeStreamFollowsWrites() {
  const DateTime start = at(2026, 3, 9);
  const DateTime end = at(2026, 3, 16);
  Recorder<TimeBlockList> range(repo().watchTimeBlocksForRange(start, end));
  // The stream must deliver its current result, here an empty list, without waiting for a write.
  QVERIFY(range.waitForValues(1));
  QVERIFY(range.values().front().empty());

  wait(repo().createTimeBlock(
      vt::TimeBlockFields{"Later", "growth", 1, at(2026, 3, 12, 9), at(2026, 3, 12, 10)}));
  // Starts exactly at the excluded end, so it must not show up in the live view.
  wait(
      repo().createTimeBlock(vt::TimeBlockFields{"Outside", "growth", 1, end, end.addMinutes(30)}));
  wait(repo().createTimeBlock(
      vt::TimeBlockFields{"Earlier", "growth", 1, at(2026, 3, 10, 9), at(2026, 3, 10, 10)}));
  // Tests the latest list and not a number of deliveries, since three writes need not produce
  // exactly three lists. The blocks were written in the opposite order to the one expected.
  QVERIFY(range.waitForLatest([](const TimeBlockList& l) {
    return titles(l) == QStringList{"Earlier", "Later"};
  }));

  const QString id = byTitle(range.values().back(), "Later")->blockId;
  // Moves "Later" from 12 March to 9 March, ahead of "Earlier" on the 10th, so the live view has
  // to sort again after an update.
  wait(repo().updateTimeBlock(
      id, vt::TimeBlockFields{"Later", "growth", 1, at(2026, 3, 9, 8), at(2026, 3, 9, 9)}));
  QVERIFY(range.waitForLatest([](const TimeBlockList& l) {
    return titles(l) == QStringList{"Later", "Earlier"};
  }));
  QVERIFY(!range.failed());
}

// New blocks and deletions of one replace (an unknown id among them) read back together, and
// the live view never shows a part of them.
void PlannerRepositoryContract::replacedBlocksChangeAsOne() {
  const DateTime day = at(2026, 3, 9);
  wait(repo().createTimeBlock(
      vt::TimeBlockFields{"Old night", "_managed_sleep_", 1, at(2026, 3, 9), at(2026, 3, 9, 6)}));
  wait(repo().createTimeBlock(
      vt::TimeBlockFields{"Run", "life", 1, at(2026, 3, 9, 7), at(2026, 3, 9, 8)}));
  Recorder<TimeBlockList> range(repo().watchTimeBlocksForRange(day, day.addCalendarDays(1)));
  QVERIFY(range.waitForLatest([](const TimeBlockList& l) { return l.size() == 2; }));
  // Marks where recording stood before the replace; the values from this index on are checked at
  // the end.
  const std::size_t before = range.values().size();
  const QString old = byTitle(range.values().back(), "Old night")->blockId;

  // The new blocks are deliberately not in time order, and "Night a" starts on 8 March, outside
  // the watched day. Priority 15 shows that this write path clamps as well.
  const std::vector<TimeBlockFields> created = {
      {"Night b", "_managed_sleep_", 15, at(2026, 3, 9, 1), at(2026, 3, 9, 5)},
      {"Night a", "_managed_sleep_", 1, at(2026, 3, 8, 23), at(2026, 3, 9)}};
  const QStringList ids =
      wait(repo().replaceTimeBlocks(created, {old, QStringLiteral("no-such-block")}));

  QCOMPARE(ids.size(), 2);
  QVERIFY(ids[0] != ids[1] && !ids[0].isEmpty() && !ids[1].isEmpty());
  const QStringList expected{"Night b", "Run"};
  QCOMPARE(titles(wait(repo().getTimeBlocksForDay(day))), expected);
  const auto night = wait(repo().getTimeBlocksForDay(at(2026, 3, 8)));
  QCOMPARE(titles(night), QStringList{"Night a"});
  // Returned ids follow the order of the blocks passed in, not their start times: "Night a" was
  // second, so it has ids[1].
  QCOMPARE(night[0].blockId, ids[1]);
  const auto b = *byTitle(wait(repo().getTimeBlocksForDay(day)), "Night b");
  QCOMPARE(b.blockId, ids[0]);
  QCOMPARE(b.priority, 10);
  QCOMPARE(b.status, QStringLiteral("planned"));
  QVERIFY(b.startAt.isAtSameMomentAs(at(2026, 3, 9, 1)));
  QVERIFY(b.endAt.isAtSameMomentAs(at(2026, 3, 9, 5)));
  // The search orders by start, so "Night a" at 23:00 on the 8th comes first. The replaced "Old
  // night" also contains the word and must be absent.
  QCOMPARE(titles(wait(repo().searchTimeBlocksByText("night"))),
           (QStringList{"Night a", "Night b"}));

  QVERIFY(range.waitForLatest([&](const TimeBlockList& l) { return titles(l) == expected; }));
  // Leaves time for late deliveries, so that a partial list sent after the final one would be
  // recorded too.
  vt::test::spin(200);
  // Every list delivered since the mark must already be the final one. A list without "Old night"
  // but also without "Night b" would show the replace in two steps.
  for (std::size_t i = before; i < range.values().size(); ++i) {
    QCOMPARE(titles(range.values()[i]), expected);
  }
  QVERIFY(!range.failed());
}

void PlannerRepositoryContract::writesToUnknownBlockIdsChangeNothing() {
  const DateTime start = at(2026, 3, 9, 9);
  wait(repo().createTimeBlock(
      vt::TimeBlockFields{"Kept", "growth", 1, start, start.addMinutes(30)}));
  const QString missing = QStringLiteral("no-such-block");
  wait(repo().updateTimeBlock(missing,
                              vt::TimeBlockFields{"X", "life", 3, start, start.addMinutes(30)}));
  wait(repo().deleteTimeBlock(missing));
  wait(repo().updateTimeBlockExternalSync(missing, QStringLiteral("e"), QStringLiteral("h")));
  // Reads a whole year, so a block that one of these writes wrongly created would show even on
  // another day.
  const auto blocks = wait(repo().getTimeBlocksForRange(at(2026, 1, 1), at(2027, 1, 1)));
  QCOMPARE(titles(blocks), QStringList{"Kept"});
  QVERIFY(!blocks[0].externalEventId);
}

// ---- Cycles ----

void PlannerRepositoryContract::cycleForDateCoversBothEnds_data() {
  QTest::addColumn<DateTime>("date");
  QTest::addColumn<QString>("cycleId");  // empty: none
  QTest::newRow("first day") << at(2026, 1, 5, 7) << "cycle_1";
  QTest::newRow("day before") << at(2026, 1, 4, 23, 59) << "";
  // The cycle runs over the spring daylight-saving change of zones that have one.
  QTest::newRow("last day, start + 90 days") << at(2026, 4, 5, 23) << "cycle_1";
  QTest::newRow("next day") << at(2026, 4, 6) << "";
  QTest::newRow("inside the second cycle") << at(2026, 7, 1) << "cycle_2";
}

void PlannerRepositoryContract::cycleForDateCoversBothEnds() {
  QFETCH(DateTime, date);
  QFETCH(QString, cycleId);
  // The start is given as 15:00, yet 07:00 of that day must be covered, so the time of day has to
  // be dropped from it.
  wait(repo().ensureCycleExists(1, at(2026, 1, 5, 15)));
  wait(repo().ensureCycleExists(2, at(2026, 6, 1)));
  Recorder<std::optional<PlannerCycle>> cycle(repo().watchCycleForDate(date));
  QVERIFY(cycle.waitForValues(1));
  const auto& latest = cycle.values().back();
  // An absent cycle is mapped to an empty string to match the empty cycleId of the rows.
  QCOMPARE(latest ? latest->id : QString(), cycleId);
}

void PlannerRepositoryContract::cycleStreamsFollowWrites() {
  // Both streams are opened before the cycle exists. They must first deliver an empty value, then
  // pick up the creation and later the goal. A cycle from 5 January contains 1 February.
  Recorder<std::optional<PlannerCycle>> forDate(repo().watchCycleForDate(at(2026, 2, 1)));
  Recorder<std::optional<PlannerCycle>> byIndex(repo().watchCycleByIndex(1));
  QVERIFY(forDate.waitForValues(1));
  QVERIFY(byIndex.waitForValues(1));
  QVERIFY(!forDate.values().back());
  QVERIFY(!byIndex.values().back());

  wait(repo().ensureCycleExists(1, at(2026, 1, 5)));
  QVERIFY(forDate.waitForLatest([](const auto& c) { return c && c->id == "cycle_1"; }));
  QVERIFY(byIndex.waitForLatest([](const auto& c) { return c && c->cycleIndex == 1; }));

  wait(repo().saveCycleGoal("cycle_1", "Ship it"));
  QVERIFY(byIndex.waitForLatest([](const auto& c) { return c && c->goal == "Ship it"; }));
  QVERIFY(forDate.waitForLatest([](const auto& c) { return c && c->goal == "Ship it"; }));
}

void PlannerRepositoryContract::ensureCycleExistsKeepsTheFirstCycle() {
  wait(repo().ensureCycleExists(5, at(2026, 12, 28, 15)));
  auto cycles = wait(repo().getAllCycles());
  QCOMPARE(cycles.size(), std::size_t(1));
  const PlannerCycle& c = cycles[0];
  QCOMPARE(c.id, QStringLiteral("cycle_5"));
  QCOMPARE(c.title, QStringLiteral("Cycle 5"));
  QCOMPARE(c.cycleIndex, 5);
  QCOMPARE(c.status, QStringLiteral("planned"));
  QCOMPARE(c.goal, QString());
  QVERIFY(c.goalTodos.is_array() && c.goalTodos.empty());
  QVERIFY(c.habitItems.is_array() && c.habitItems.empty());
  QCOMPARE(c.startDate.toLocal().toIso8601String(), QStringLiteral("2026-12-28T00:00:00.000"));
  // 28 December plus 90 calendar days is 28 March of the next year, at midnight like the start,
  // although 15:00 was passed in.
  QCOMPARE(c.endDate.toLocal().toIso8601String(), QStringLiteral("2027-03-28T00:00:00.000"));

  wait(repo().saveCycleGoal("cycle_5", "Goal"));
  wait(repo().saveCycleGoalTodos("cycle_5", Json::array({Json{{"text", "t"}}})));
  wait(repo().saveCycleHabitItems("cycle_5", Json::array({Json{{"name", "Run"}}})));
  wait(repo().ensureCycleExists(5, at(2027, 2, 1)));
  cycles = wait(repo().getAllCycles());
  QCOMPARE(cycles.size(), std::size_t(1));
  QCOMPARE(cycles[0].goal, QStringLiteral("Goal"));
  QCOMPARE(cycles[0].goalTodos.size(), std::size_t(1));
  QCOMPARE(cycles[0].habitItems.size(), std::size_t(1));
  QCOMPARE(cycles[0].startDate.toLocal().toIso8601String(),
           QStringLiteral("2026-12-28T00:00:00.000"));
}

void PlannerRepositoryContract::cycleSavesReplaceOneField() {
  // Created in the order 3, 1, 2, so the id list below proves that cycles come back sorted by
  // index.
  wait(repo().ensureCycleExists(3, at(2026, 7, 6)));
  wait(repo().ensureCycleExists(1, at(2026, 1, 5)));
  wait(repo().ensureCycleExists(2, at(2026, 4, 6)));
  QStringList ids;
  for (const auto& c : wait(repo().getAllCycles())) ids << c.id;
  QCOMPARE(ids, (QStringList{"cycle_1", "cycle_2", "cycle_3"}));

  wait(repo().saveCycleGoal("cycle_2", "Write"));
  // Includes an unknown mix of entries, a bare number and a null, which must come back as they
  // were given.
  const Json todos = Json::parse(R"([{"text": "b", "done": true}, {"text": "a"}, 3, null])");
  wait(repo().saveCycleGoalTodos("cycle_2", todos));
  wait(repo().saveCycleHabitItems("cycle_2", Json::array({"run", "read"})));
  // The second save replaces the whole list; appending would leave "run" in it.
  wait(repo().saveCycleHabitItems("cycle_2", Json::array({"read"})));
  // Left out for stores where saving to an unknown cycle may create something, so the count of 3
  // below holds either way.
  if (traits_.unknownCycleSavesCreateNothing) wait(repo().saveCycleGoal("cycle_9", "Lost"));

  const auto cycles = wait(repo().getAllCycles());
  QCOMPARE(cycles.size(), std::size_t(3));
  // Position 1 is cycle_2 in index order. The checks on position 0 show that saves did not spill
  // into a neighbour.
  const PlannerCycle& c = cycles[1];
  QCOMPARE(c.goal, QStringLiteral("Write"));
  QCOMPARE_JSON(c.goalTodos, todos);
  QCOMPARE_JSON(c.habitItems, Json::array({"read"}));
  QCOMPARE(cycles[0].goal, QString());
  QVERIFY(cycles[0].goalTodos.empty());
}

// ---- Weekly templates ----

void PlannerRepositoryContract::templateSavesMergeIntoTheWeek() {
  const DateTime week = at(2026, 3, 9);
  // A week with no record reads as an empty object, not as null, and reading it creates nothing.
  QCOMPARE_JSON(wait(repo().getWeeklyTemplate(week)), Json::object());
  QVERIFY(wait(repo().getAllWeeklyTemplates()).empty());

  wait(repo().saveWeeklyTemplateField("day_1_reflection_wins", "Shipped", week));
  Json record = wait(repo().getWeeklyTemplate(week));
  QCOMPARE(text(record, "day_1_reflection_wins"), std::string("Shipped"));
  QCOMPARE(text(record, "weekKey"), std::string("2026-03-09"));
  QCOMPARE(text(record, "updatedAt"), kNowText.toStdString());
  QCOMPARE(text(record, "createdAt"), kNowText.toStdString());

  {
    // Moves the time to 11:00:00.250 for the saves in this block, so updatedAt can be told apart
    // from createdAt.
    Clock::Override later(kNow.addSeconds(3600));
    // The caller's "x" must not win: weekKey is derived from the week argument and reads back as
    // 2026-03-09.
    Json fields = {{"day_7_bedtime", "23:00"}, {"day_7_waketime", "07:00"}, {"weekKey", "x"}};
    wait(repo().saveWeeklyTemplateFields(fields, week));
    wait(repo().saveWeeklyTemplateSection(rows({"Launch"}), "dontForget", week));
    wait(repo().saveWeeklyTemplateSection(rows({"a", "b"}), "day_2_todo", week));
    // Saving a section again replaces its rows as a whole, leaving "c" and neither "a" nor "b".
    wait(repo().saveWeeklyTemplateSection(rows({"c"}), "day_2_todo", week));
  }
  record = wait(repo().getWeeklyTemplate(week));
  QCOMPARE(text(record, "day_1_reflection_wins"), std::string("Shipped"));
  QCOMPARE(text(record, "day_7_bedtime"), std::string("23:00"));
  QCOMPARE(text(record, "day_7_waketime"), std::string("07:00"));
  QCOMPARE(text(record, "weekKey"), std::string("2026-03-09"));
  QCOMPARE(text(record, "updatedAt"), std::string("2026-03-09T11:00:00.250Z"));
  // Checked only for stores that keep the first createdAt across later saves.
  if (traits_.templateCreatedAtKept) {
    QCOMPARE(text(record, "createdAt"), kNowText.toStdString());
  }
  QCOMPARE_JSON(fieldOf(record, "dontForget"),
                Json::array({Json{{"text", "Launch"}, {"status", "none"}}}));
  QCOMPARE_JSON(fieldOf(record, "day_2_todo"),
                Json::array({Json{{"text", "c"}, {"status", "none"}}}));

  const auto all = wait(repo().getAllWeeklyTemplates());
  QCOMPARE(all.size(), std::size_t(1));
  // The map is keyed by the week's date and holds the same record that the single-week read
  // returned.
  QCOMPARE_JSON(all.at("2026-03-09"), record);
}

void PlannerRepositoryContract::templateStreamFollowsTheWeek() {
  const DateTime week = at(2026, 3, 9);
  Recorder<Json> stream(repo().watchWeeklyTemplate(week));
  QVERIFY(stream.waitForValues(1));
  QCOMPARE_JSON(stream.values().front(), Json::object());

  wait(repo().saveWeeklyTemplateSection(rows({"Launch"}), "dontForget", week));
  QVERIFY(stream.waitForLatest([](const Json& r) { return r.contains("dontForget"); }));
  // Belongs to the following week. Its key is the one the condition below requires to be absent,
  // so a stream that mixed weeks would not satisfy it.
  wait(repo().saveWeeklyTemplateField("day_1_reflection_wins", "W", at(2026, 3, 16)));
  wait(repo().saveWeeklyTemplateField("day_1_reflection_next", "N", week));
  QVERIFY(stream.waitForLatest([](const Json& r) {
    return r.contains("dontForget") && r.contains("day_1_reflection_next") &&
           !r.contains("day_1_reflection_wins");
  }));
  QVERIFY(!stream.failed());
}

void PlannerRepositoryContract::cycleTemplatesCoverThirteenWeeks() {
  const DateTime cycleStart = at(2026, 1, 5);
  // Week 13 starts after the spring daylight-saving change of zones that have one.
  for (const DateTime& week : {at(2026, 1, 5), at(2026, 3, 23), at(2026, 3, 30), at(2026, 4, 6),
                               at(2026, 1, 6), at(2025, 12, 29)}) {
    wait(repo().saveWeeklyTemplateField("day_1_reflection_wins", "x", week));
  }
  const auto templates = wait(repo().getAllWeeklyTemplatesForCycle(cycleStart));
  QStringList keys;
  for (const auto& [key, record] : templates) {
    keys << key;
    QCOMPARE(text(record, "weekKey"), key.toStdString());
  }
  // Sorted so that the comparison does not depend on the order of the returned map.
  keys.sort();
  QCOMPARE(keys, (QStringList{"2026-01-05", "2026-03-23", "2026-03-30"}));
  // All six records were stored, so the three absent above were filtered by the cycle read and not
  // lost on saving.
  QCOMPARE(wait(repo().getAllWeeklyTemplates()).size(), std::size_t(6));
}

void PlannerRepositoryContract::overlappingTemplateSavesAllSurvive() {
  const DateTime week = at(2026, 3, 9);
  // A week without a record: both saves find none; then a week with one.
  for (int round = 0; round < 2; ++round) {
    // All three saves start before any is waited for. A store that reads the record, changes it
    // and writes it back must run such saves one after another, or the last write drops the keys
    // of the others.
    auto first = repo().saveWeeklyTemplateSection(rows({"one"}), "weeklyMeeting", week);
    auto second = repo().saveWeeklyTemplateSection(rows({"two"}), "studyBook", week);
    auto third = repo().saveWeeklyTemplateField("day_3_reflection_thanks", "three", week);
    wait(std::move(first));
    wait(std::move(second));
    wait(std::move(third));
    const Json record = wait(repo().getWeeklyTemplate(week));
    QVERIFY2(record.contains("weeklyMeeting"), record.dump().c_str());
    QVERIFY2(record.contains("studyBook"), record.dump().c_str());
    QVERIFY2(record.contains("day_3_reflection_thanks"), record.dump().c_str());
  }
  // Overlapping review saves keep each other's keys too.
  auto a = repo().saveReviewData(week, Json{{"overallAchievement", "good"}});
  auto b = repo().saveReviewData(week, Json{{"nextCycleGoal", "more"}});
  wait(std::move(a));
  wait(std::move(b));
  const Json review = wait(repo().getReviewData(week));
  QVERIFY2(review.contains("overallAchievement") && review.contains("nextCycleGoal"),
           review.dump().c_str());
}

// ---- Reviews, sleep and settings ----

void PlannerRepositoryContract::reviewSavesMergeTopLevelKeys() {
  const DateTime cycleStart = at(2026, 1, 5);
  QCOMPARE_JSON(wait(repo().getReviewData(cycleStart)), Json::object());
  const Json reflections = Json::array({"a", "b", "c", "d", "e", "f"});
  wait(repo().saveReviewData(cycleStart, Json{{"reflections", reflections},
                                              {"weeklyAchievement", Json::array({10, 20})},
                                              {"cycleKey", "wrong"}}));
  // Merging stops at the top level: reflections stays because it is absent here, while
  // weeklyAchievement goes from [10, 20] to [30] without joining the arrays.
  wait(repo().saveReviewData(cycleStart, Json{{"nextCycleGoal", "Run a marathon"},
                                              {"weeklyAchievement", Json::array({30})}}));
  const Json review = wait(repo().getReviewData(cycleStart));
  QCOMPARE_JSON(fieldOf(review, "reflections"), reflections);
  QCOMPARE(text(review, "nextCycleGoal"), std::string("Run a marathon"));
  QCOMPARE_JSON(fieldOf(review, "weeklyAchievement"), Json::array({30}));
  // The caller's "wrong" is overwritten by the key derived from the cycle's start date.
  QCOMPARE(text(review, "cycleKey"), std::string("2026-01-05"));
  QCOMPARE(text(review, "updatedAt"), kNowText.toStdString());
  QCOMPARE_JSON(wait(repo().getReviewData(at(2026, 4, 6))), Json::object());
}

void PlannerRepositoryContract::sleepRangeExcludesTheEndDay() {
  // Stores ten days, 9 to 18 March, at noon, with hours rising by 0.25. These steps are exact in
  // binary, so plain equality works below.
  for (int d = 0; d <= 9; ++d) {
    wait(repo().setSleepHoursForDay(at(2026, 3, 9 + d, 12), 6.0 + d * 0.25));
  }
  wait(repo().setSleepHoursForDay(at(2026, 3, 9), 7.5));  // replaces

  // From the 9th up to but not including the 16th gives seven entries. The last, 15 March, has d =
  // 6 and so 6.0 + 1.5 = 7.5; the first is 7.5 because the save above replaced 6.0.
  const SleepHours week = wait(repo().getSleepHoursForRange(at(2026, 3, 9), at(2026, 3, 16)));
  QCOMPARE(week.size(), std::size_t(7));
  QCOMPARE(week.begin()->first, QStringLiteral("2026-03-09"));
  QCOMPARE(week.at("2026-03-09"), 7.5);
  QCOMPARE(week.at("2026-03-15"), 7.5);
  QVERIFY(!week.contains("2026-03-16"));

  // Eight days are asked for, so the length follows the arguments and is not fixed to a week.
  const SleepHours eight = wait(repo().getSleepHoursForRange(at(2026, 3, 10), at(2026, 3, 18)));
  QCOMPARE(eight.size(), std::size_t(8));
  QVERIFY(!eight.contains("2026-03-18"));

  // The end counts as a day, whatever its hour: 23:00 on 9 March still excludes the 9th, and
  // nothing remains.
  QVERIFY(wait(repo().getSleepHoursForRange(at(2026, 3, 9), at(2026, 3, 9, 23))).empty());
}

void PlannerRepositoryContract::settingsRoundTrip() {
  QCOMPARE_JSON(wait(repo().getUserSettings()), Json::object());
  wait(repo().saveUserSettings(Json{{"visibleEndHour", 22}, {"categoryLabel_growth", "Study"}}));
  QCOMPARE_JSON(wait(repo().getUserSettings()),
                (Json{{"visibleEndHour", 22}, {"categoryLabel_growth", "Study"}}));

  // An empty label is a value to store, not a request to remove the key.
  wait(repo().saveUserSettings(Json{{"visibleStartHour", 6}, {"categoryLabel_growth", ""}}));
  const Json settings = wait(repo().getUserSettings());
  QCOMPARE_JSON(fieldOf(settings, "visibleStartHour"), Json(6));
  QCOMPARE_JSON(fieldOf(settings, "categoryLabel_growth"), Json(""));
  // visibleEndHour is missing from the second save, so it remains in stores that merge and
  // disappears in stores that replace the whole record.
  QCOMPARE(settings.contains("visibleEndHour"), traits_.settingsMergedOnSave);
}

}  // namespace vt::test
