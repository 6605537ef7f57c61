/*
 * Answers text searches from an in-memory copy of the table's live rows. A search first brings the
 * copy up to date, by catching up, finishing a partial load or reading everything again; it then
 * scans the folded texts for indexes, and sorts and copies the blocks at those indexes. The two
 * entry vectors, the id map and the text buffer describe the same entries and have to change
 * together. The data version and change position say which state of the table they match. A store
 * write calls beforeWrite, writes, then calls afterWrite with the result.
 */
#include "data/repositories/local_search_index.h"

#include "core/utils/planner_rules.h"
#include "core/utils/search_nearness.h"
#include "data/repositories/local_planner_repository.h"
#include "platform/async/thread_check.h"

#include <QSet>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <unordered_map>

namespace vt {

namespace {

using Blocks = LocalTimeBlocksTable;

QString deletedStatus() { return QString::fromLatin1(PlannerRules::kDeletedStatus); }

// The rows a load reads per statement when it reads the whole table in one job.
constexpr std::int64_t kReloadSliceRows = 2048;

}  // namespace

std::vector<std::size_t> LocalSearchIndex::match(sql::Transaction& tx,
                                                 const LocalTimeBlocksTable& table,
                                                 const QString& needle) {
  // A true result can also stand for a copy that is current but only partly loaded, hence the
  // separate test of loading_. A partial copy that is current is completed from where it stopped;
  // a stale one is read again whole.
  const bool current = catchUp(tx, table);
  if (loading_ && current) {
    LoadStep step = LoadStep::going;
    while (step == LoadStep::going) step = loadStep(tx, table, kReloadSliceRows);
    // Another connection committed meanwhile.
    if (step == LoadStep::restarted) reload(tx, table);
  } else if (!loaded_ || !current) {
    reload(tx, table);
  }
  // Taken after the loading above, which can move the buffer. Title and notes are tested as
  // separate views, so a needle cannot match across the border between two neighbouring texts.
  const char16_t* text = text_.data();
  const QStringView wanted(needle);
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < hot_.size(); ++i) {
    const Hot& h = hot_[i];
    if (QStringView(text + h.titleAt, h.titleLength).contains(wanted) ||
        (h.notesLength >= 0 &&
         QStringView(text + h.notesAt, qsizetype(h.notesLength)).contains(wanted))) {
      found.push_back(i);
    }
  }
  return found;
}

// Takes indexes into the entry vectors. They hold until the next put, drop or clear, so sorting
// and copying happen in the same call as the match.
void LocalSearchIndex::sortByStart(std::vector<std::size_t>& entries) const {
  std::sort(entries.begin(), entries.end(), [this](std::size_t a, std::size_t b) {
    if (hot_[a].startAtMs != hot_[b].startAtMs) return hot_[a].startAtMs < hot_[b].startAtMs;
    return cold_[a].block.blockId < cold_[b].block.blockId;
  });
}

TimeBlockList LocalSearchIndex::search(sql::Transaction& tx, const LocalTimeBlocksTable& table,
                                       const QString& needle) {
  VT_ASSERT_WORKER_THREAD(tx);
  std::vector<std::size_t> found = match(tx, table, needle);
  sortByStart(found);
  TimeBlockList blocks;
  blocks.reserve(found.size());
  for (const std::size_t i : found) {
    const Cold& c = cold_[i];
    // A kept row marks a block whose conversion depends on the clock or the zone, so the block
    // stored at load time may be out of date and the row is converted anew.
    blocks.push_back(c.row ? LocalPlannerRepository::timeBlockFromRow(*c.row) : c.block);
  }
  return blocks;
}

TimeBlockList LocalSearchIndex::searchNear(sql::Transaction& tx, const LocalTimeBlocksTable& table,
                                           const QString& needle, const QDate& today,
                                           std::size_t count) {
  VT_ASSERT_WORKER_THREAD(tx);
  const std::vector<std::size_t> found = match(tx, table, needle);
  // Needed even after match, which returns without looking at the zone when the table has not
  // changed. The ranking below reads the stored days.
  followZone();
  // Blocks whose conversion depends on the clock are converted once, so that the day they are
  // ranked by is the day of the block returned.
  std::unordered_map<std::size_t, PlannerTimeBlock> converted;
  const auto blockAt = [&](std::size_t i) -> const PlannerTimeBlock& {
    const Cold& c = cold_[i];
    if (!c.row) return c.block;
    auto it = converted.find(i);
    if (it == converted.end()) {
      it = converted.emplace(i, LocalPlannerRepository::timeBlockFromRow(*c.row)).first;
    }
    return it->second;
  };
  // SearchNearness::rank over Julian days.
  const qint64 todayDay = today.toJulianDay();
  std::vector<qint64> ranks;
  ranks.reserve(found.size());
  for (const std::size_t i : found) {
    std::int32_t day = hot_[i].day;
    if (day == kDayAtSearch) day = dayOf(blockAt(i));
    const qint64 days = qint64(day) - todayDay;
    // Distance counts double, and today or a past day adds one, so that of two days equally far
    // the future one ranks first. Today gives 1, tomorrow 2, yesterday 3, three days ahead 6 and
    // three days ago 7.
    ranks.push_back(std::llabs(days) * 2 + (days > 0 ? 0 : 1));
  }
  // The ranks must stay parallel to the found entries for the loop below, so the cut is worked out
  // on a copy.
  std::vector<qint64> unordered = ranks;
  const qint64 cut = SearchNearness::cutRank(unordered, count);
  std::vector<std::size_t> kept;
  for (std::size_t k = 0; k < found.size(); ++k) {
    // Entries that tie with the cut are kept too, so the result can exceed the count: with ranks
    // 1, 2, 2, 7 and a count of 2, the cut is 2 and three blocks remain.
    if (ranks[k] <= cut) kept.push_back(found[k]);
  }
  sortByStart(kept);
  TimeBlockList blocks;
  blocks.reserve(kept.size());
  for (const std::size_t i : kept) blocks.push_back(blockAt(i));
  return blocks;
}

LocalSearchIndex::Zone LocalSearchIndex::zoneNow() {
  // Loads the zone that TZ names now, as the date-time conversions do.
  tzset();
  Zone zone;
  // Without the variable the name stays empty, and the offsets alone reveal a change of zone.
  if (const char* name = std::getenv("TZ")) zone.name = name;
  // The zone file behind one name can change: its offsets at a few instants stand for it.
  constexpr std::array<std::time_t, 4> kInstants = {946'684'800, 962'409'600, 1'893'456'000,
                                                    1'909'180'800};
  for (std::size_t i = 0; i < kInstants.size(); ++i) {
    std::tm tm{};
    if (localtime_r(&kInstants[i], &tm)) zone.offsets[i] = tm.tm_gmtoff;
  }
  return zone;
}

std::int32_t LocalSearchIndex::dayOf(const PlannerTimeBlock& block) {
  return static_cast<std::int32_t>(SearchNearness::blockDay(block.startAt).toJulianDay());
}

// Loading and catching up call this before they put rows, so that new days and zone_ belong to the
// same zone. Otherwise a zone that changed and then changed back would leave days of the other
// zone unnoticed. Entries with a kept row are skipped: their day remains kDayAtSearch.
void LocalSearchIndex::followZone() {
  Zone now = zoneNow();
  if (now == zone_) return;
  zone_ = std::move(now);
  for (std::size_t i = 0; i < hot_.size(); ++i) {
    if (!cold_[i].row) hot_[i].day = dayOf(cold_[i].block);
  }
}

LocalSearchIndex::LoadStep LocalSearchIndex::loadStep(sql::Transaction& tx,
                                                      const LocalTimeBlocksTable& table,
                                                      std::int64_t rows) {
  VT_ASSERT_WORKER_THREAD(tx);
  const bool current = catchUp(tx, table);
  if (loaded_ && current) return LoadStep::finished;
  followZone();
  bool dropped = false;
  if (!loading_ || !current) {
    // Read before clear resets both flags. It separates a restart from a first load, which reports
    // going.
    dropped = loading_ || loaded_;
    clear(tx, table);
    loading_ = true;
    makeRoom(tx, table);
  }
  // Finishing takes precedence: a restart whose first slice already holds all live rows returns
  // finished, not restarted.
  if (putSlice(tx, table, loadedThrough_, rows)) {
    loading_ = false;
    loaded_ = true;
    return LoadStep::finished;
  }
  return dropped ? LoadStep::restarted : LoadStep::going;
}

bool LocalSearchIndex::beforeWrite(sql::Transaction& tx, const LocalTimeBlocksTable& table) {
  VT_ASSERT_WORKER_THREAD(tx);
  return catchUp(tx, table);
}

void LocalSearchIndex::afterWrite(sql::Transaction& tx, const LocalTimeBlocksTable& table,
                                  const QString& blockId, bool wasCurrent) {
  VT_ASSERT_WORKER_THREAD(tx);
  // The readings stay as they were, so the next catchUp still sees that the table has moved on.
  if (!wasCurrent) return;
  followZone();
  sql::Query byId;
  byId.where(Blocks::id == blockId);
  std::optional<LocalTimeBlock> row = tx.selectOne(table, byId);
  if (row) {
    ++rowsRead_;
    // Goes through apply because the row may still exist with the deleted status, in which case
    // its entry has to go.
    apply(std::move(*row));
  } else {
    drop(blockId);
  }
  compactWhenWasteful();
  // Steps past this write so that it is not read again. This relies on beforeWrite having taken in
  // all earlier changes; moving the position without that would hide them.
  changesAt_ = tx.changePosition(table);
}

// Compares without catching up, so it is false after a change that catchUp could still take in.
bool LocalSearchIndex::isCurrent(sql::Transaction& tx, const LocalTimeBlocksTable& table) const {
  return (loaded_ || loading_) && changesAt_ == tx.changePosition(table) &&
         dataVersion_ == tx.dataVersion();
}

bool LocalSearchIndex::catchUp(sql::Transaction& tx, const LocalTimeBlocksTable& table) {
  if (!(loaded_ || loading_) || dataVersion_ != tx.dataVersion()) return false;
  const std::uint64_t now = tx.changePosition(table);
  if (now == changesAt_) return true;
  std::optional<sql::detail::Connection::RowChanges> changes = tx.changesSince(table, changesAt_);
  if (!changes) return false;
  followZone();
  // Statements of a bounded number of parameters.
  constexpr std::size_t kPerStatement = 500;
  std::vector<std::int64_t> written = std::move(changes->written);
  // A row written several times is read once, in its present state. 1200 distinct rowids make
  // three statements, of 500, 500 and 200.
  std::sort(written.begin(), written.end());
  written.erase(std::unique(written.begin(), written.end()), written.end());
  for (std::size_t from = 0; from < written.size(); from += kPerStatement) {
    const std::size_t to = std::min(written.size(), from + kPerStatement);
    QString sql = QStringLiteral("rowid IN (");
    std::vector<sql::SqlValue> params;
    for (std::size_t i = from; i < to; ++i) {
      sql += i == from ? QLatin1String("?") : QLatin1String(", ?");
      params.push_back(sql::toSqlValue(written[i]));
    }
    sql += QLatin1Char(')');
    sql::Query byRowid;
    byRowid.where(sql::Expr(sql, std::move(params)));
    // A rowid no row holds now was inserted and then deleted or rolled back: the deletion, when
    // there was one, is recorded by key.
    std::vector<LocalTimeBlock> rows = tx.select(table, byRowid);
    rowsRead_ += rows.size();
    for (LocalTimeBlock& row : rows) apply(std::move(row));
  }
  std::vector<QString> removed = std::move(changes->removed);
  std::sort(removed.begin(), removed.end());
  removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
  for (std::size_t from = 0; from < removed.size(); from += kPerStatement) {
    const std::size_t to = std::min(removed.size(), from + kPerStatement);
    const std::vector<QString> keys(removed.begin() + std::ptrdiff_t(from),
                                    removed.begin() + std::ptrdiff_t(to));
    sql::Query byId;
    byId.where(Blocks::id.isIn(keys));
    // A key deleted and written again since, or a deletion rolled back, names a row.
    std::vector<LocalTimeBlock> rows = tx.select(table, byId);
    rowsRead_ += rows.size();
    QSet<QString> present;
    for (LocalTimeBlock& row : rows) {
      present.insert(row.id);
      apply(std::move(row));
    }
    for (const QString& key : keys) {
      if (!present.contains(key)) drop(key);
    }
  }
  compactWhenWasteful();
  // Moved only after all rows are applied. If a select throws midway, the old position makes the
  // next call repeat the work, which does no harm: put replaces an entry and drop ignores an
  // unknown id.
  changesAt_ = now;
  return true;
}

void LocalSearchIndex::apply(LocalTimeBlock row) {
  if (PlannerRules::isDeleted(row.status)) {
    drop(row.id);
  } else {
    put(std::move(row));
  }
}

void LocalSearchIndex::clear(sql::Transaction& tx, const LocalTimeBlocksTable& table) {
  loaded_ = false;
  loading_ = false;
  loadedThrough_.reset();
  hot_.clear();
  cold_.clear();
  slots_.clear();
  labels_.clear();
  text_.clear();
  unusedText_ = 0;
  // Both readings are taken before any row is read, so that a change during the load shows up as a
  // difference later.
  dataVersion_ = tx.dataVersion();
  changesAt_ = tx.changePosition(table);
}

void LocalSearchIndex::makeRoom(sql::Transaction& tx, const LocalTimeBlocksTable& table) {
  // Room for every row at once: growing the copies while loading would move them all.
  const auto rowCount = static_cast<std::size_t>(tx.count(table));
  hot_.reserve(rowCount);
  cold_.reserve(rowCount);
  slots_.reserve(qsizetype(rowCount));
}

// Pages by key rather than by offset, so rows added or removed before the last key do not shift
// the next slice. `rows` must be at least 1: with 0 no slice would count as the last.
bool LocalSearchIndex::putSlice(sql::Transaction& tx, const LocalTimeBlocksTable& table,
                                std::optional<QString>& after, std::int64_t rows) {
  sql::Query slice;
  if (after) {
    slice.where(Blocks::status != deletedStatus() && Blocks::id > *after);
  } else {
    slice.where(Blocks::status != deletedStatus());
  }
  slice.orderBy(Blocks::id.asc());
  slice.limit(rows);
  std::vector<LocalTimeBlock> found = tx.select(table, slice);
  // A full slice cannot tell whether more follows. With 4096 live rows and slices of 2048, a
  // third, empty read ends the load.
  const bool last = static_cast<std::int64_t>(found.size()) < rows;
  if (!found.empty()) after = found.back().id;
  rowsRead_ += found.size();
  for (LocalTimeBlock& row : found) put(std::move(row));
  if (last) after.reset();
  return last;
}

void LocalSearchIndex::reload(sql::Transaction& tx, const LocalTimeBlocksTable& table) {
  clear(tx, table);
  followZone();
  makeRoom(tx, table);
  // Read in slices, so that the rows read but not kept (their date texts) are few at a time
  // and their freed memory is taken again by the next slice rather than left between the
  // copy's own.
  std::optional<QString> after;
  while (!putSlice(tx, table, after, kReloadSliceRows)) {
  }
  if (tx.dataVersion() != dataVersion_) {
    // Another connection committed between two slices, which may then have read different
    // states of the table: one statement reads one.
    clear(tx, table);
    sql::Query live;
    live.where(Blocks::status != deletedStatus());
    std::vector<LocalTimeBlock> rows = tx.select(table, live);
    rowsRead_ += rows.size();
    for (LocalTimeBlock& row : rows) put(std::move(row));
  }
  loaded_ = true;
}

// The returned length is that of the folded text in UTF-16 units, which can differ from the length
// of the text passed in.
std::pair<std::uint32_t, std::uint32_t> LocalSearchIndex::appendFolded(const QString& text) {
  const QString folded = PlannerRules::searchFold(text);
  const auto at = static_cast<std::uint32_t>(text_.size());
  text_.insert(text_.end(), folded.utf16(), folded.utf16() + folded.size());
  return {at, static_cast<std::uint32_t>(folded.size())};
}

void LocalSearchIndex::put(LocalTimeBlock row) {
  Hot h;
  h.startAtMs = row.startAtMs;
  std::tie(h.titleAt, h.titleLength) = appendFolded(row.title);
  if (row.notes) {
    const auto [at, length] = appendFolded(*row.notes);
    h.notesAt = at;
    // Empty notes get length 0, while a row without notes keeps -1.
    h.notesLength = static_cast<std::int32_t>(length);
  }
  // Done before the conversion, so that the block is made from the shared texts.
  shareLabel(row.category);
  shareLabel(row.status);
  // Converted while loading (on the worker, often ahead of the first search), so that a search
  // only copies the blocks it finds.
  bool timeDependent = false;
  Cold c{LocalPlannerRepository::timeBlockFromRow(row, timeDependent), nullptr};
  h.day = kDayAtSearch;
  if (timeDependent) {
    // The row is moved from here on; the id is therefore taken from the converted block below.
    c.row = std::make_unique<const LocalTimeBlock>(std::move(row));
  } else {
    h.day = dayOf(c.block);
  }

  // The id is already held when a row changed, or when a later slice of a load reaches a row that
  // a write had applied before. Replacing in place keeps one entry per id; the old texts stay in
  // the buffer and are counted as unused.
  const auto slot = slots_.constFind(c.block.blockId);
  if (slot != slots_.constEnd()) {
    const Hot& old = hot_[*slot];
    unusedText_ += old.titleLength + std::size_t(std::max(old.notesLength, 0));
    hot_[*slot] = h;
    cold_[*slot] = std::move(c);
    return;
  }
  slots_.insert(c.block.blockId, hot_.size());
  hot_.push_back(h);
  cold_.push_back(std::move(c));
}

void LocalSearchIndex::shareLabel(QString& text) {
  const auto kept = labels_.constFind(text);
  if (kept != labels_.constEnd()) {
    text = *kept;
  } else {
    labels_.insert(text);
  }
}

// Fills the gap with the last entry instead of shifting the rest. Dropping index 1 of 5 moves
// entry 4 to index 1 and corrects its slot; the last entry itself is simply popped.
void LocalSearchIndex::drop(const QString& blockId) {
  const auto slot = slots_.constFind(blockId);
  if (slot == slots_.constEnd()) return;
  const std::size_t index = *slot;
  slots_.erase(slot);
  const Hot& old = hot_[index];
  unusedText_ += old.titleLength + std::size_t(std::max(old.notesLength, 0));
  if (index + 1 != hot_.size()) {
    hot_[index] = hot_.back();
    cold_[index] = std::move(cold_.back());
    slots_[cold_[index].block.blockId] = index;
  }
  hot_.pop_back();
  cold_.pop_back();
}

void LocalSearchIndex::compactWhenWasteful() {
  // Also keeps every position within 32 bits.
  const bool nearLimit = text_.size() > std::numeric_limits<std::uint32_t>::max() / 2;
  // With 1000 units in the buffer, 500 unused ones are left alone and 501 trigger the copy. Near
  // the limit it runs whatever the share of unused text.
  if (unusedText_ * 2 <= text_.size() && !nearLimit) return;
  std::vector<char16_t> kept;
  kept.reserve(text_.size() - unusedText_);
  auto keep = [this, &kept](std::uint32_t at, std::uint32_t length) {
    const auto moved = static_cast<std::uint32_t>(kept.size());
    kept.insert(kept.end(), text_.begin() + at, text_.begin() + at + length);
    return moved;
  };
  // Each position is rewritten as its text is copied, so the old buffer has to stay unchanged
  // until the loop ends.
  for (Hot& h : hot_) {
    h.titleAt = keep(h.titleAt, h.titleLength);
    if (h.notesLength >= 0) h.notesAt = keep(h.notesAt, std::uint32_t(h.notesLength));
  }
  text_ = std::move(kept);
  unusedText_ = 0;
}

}  // namespace vt
