#pragma once

#include "data/local/local_time_block.h"
#include "data/local/local_time_blocks_table.h"
#include "data/repositories/planner_repository_interface.h"
#include "platform/sql/transaction.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vt {

// The live rows of local_time_blocks held in memory with their lower-cased title and notes, so
// that a text search matches without reading the table. Results are exactly those of the plain
// scan: live rows whose lower-cased title or notes contain the needle (PlannerRules), by start
// then id, each converted at search time as the store converts a row.
//
// The copy is kept exact by two readings taken while it matched the table: the file's data
// version (moves when another connection commits) and the position of the connection's record of
// the table's changes (sql::Transaction::changePosition: every write through the connection,
// whoever sent it). When only the position moved, the copy reads the rows the record names
// again (catching up); when the record no longer covers the changes, or another connection
// committed, the whole table is read again. A write through the owning store brings the copy
// along (beforeWrite / afterWrite). Rows are told apart by their id, which no write changes.
//
// Each entry also holds the local calendar day its block is listed on, so that ranking hits by
// day costs no date conversion; the days are worked out again when the time zone changes (the TZ
// variable or the zone's offsets).
//
// The copy can also be loaded ahead of the first search, a slice of rows per job (loadStep), so
// that other statements run between the slices. A store write between two slices applies itself
// to the part loaded; any other change of the table starts the load over.
//
// Thread: every call runs inside a job of the one database it is used with (on its worker
// thread, one at a time): search in a job of its own (Database::run; a commit of another
// connection while it reloads only makes the next search reload again), beforeWrite and
// afterWrite in the transaction of the write (debug builds stop a call from any thread but that
// database's worker). Lifetime: shared by the store and the jobs it
// sent.
class LocalSearchIndex {
 public:
  // The blocks matching `needle` (a result of PlannerRules::searchNeedle); reloads first when
  // the copy is stale.
  [[nodiscard]] TimeBlockList search(sql::Transaction& tx, const LocalTimeBlocksTable& table,
                                     const QString& needle);
  // Of those blocks, in the same order, the ones whose day ranks no farther from `today` than
  // the day of the `count`-th nearest of them (PlannerRepositoryInterface::
  // searchTimeBlocksNearDay); only these are copied. `count` at least 1.
  [[nodiscard]] TimeBlockList searchNear(sql::Transaction& tx, const LocalTimeBlocksTable& table,
                                         const QString& needle, const QDate& today,
                                         std::size_t count);

  enum class LoadStep {
    finished,   // the copy is loaded and current
    going,      // more rows are to be loaded
    restarted,  // a stale copy or load was dropped and this step loaded the first rows again
  };
  // Loads up to `rows` more live rows into the copy (in key order) unless it is loaded and
  // current. Starts over (from an empty copy) when the table was changed since the last step
  // other than through beforeWrite / afterWrite, or when the copy was loaded but is stale.
  [[nodiscard]] LoadStep loadStep(sql::Transaction& tx, const LocalTimeBlocksTable& table,
                                  std::int64_t rows);
  // Whether the copy is loaded and matches the table.
  [[nodiscard]] bool isLoaded(sql::Transaction& tx, const LocalTimeBlocksTable& table) const {
    return loaded_ && isCurrent(tx, table);
  }

  // How many rows the copy has read from the table so far (loads and catching up).
  [[nodiscard]] std::uint64_t rowsRead() const { return rowsRead_; }

  // Whether the copy matches the table before a write (catching up first): pass the result to
  // afterWrite.
  [[nodiscard]] bool beforeWrite(sql::Transaction& tx, const LocalTimeBlocksTable& table);
  // After a write of the block `blockId` inside the same transaction: when `wasCurrent`, reads
  // that row again and applies it (a new or changed live row is held, a deleted or missing one
  // dropped), so the copy (or the part of it loaded so far) stays current; otherwise leaves the
  // copy to be reloaded.
  void afterWrite(sql::Transaction& tx, const LocalTimeBlocksTable& table, const QString& blockId,
                  bool wasCurrent);

 private:
  // What matching reads, kept small and apart from the blocks so that a search runs through
  // contiguous memory: where the entry's folded title and notes lie in `text_`.
  struct Hot {
    std::int64_t startAtMs = 0;
    // The Julian day of SearchNearness::blockDay of the block's start, in the zone of `zone_`;
    // kDayAtSearch when the block is converted at search time.
    std::int32_t day = 0;
    std::uint32_t titleAt = 0;
    std::uint32_t titleLength = 0;
    std::uint32_t notesAt = 0;
    std::int32_t notesLength = -1;  // -1: no notes
  };
  // The block a search returns, converted when the row is put (its id names the entry). The row
  // itself is kept only when its conversion depends on the clock or the time zone: it is then
  // converted again at every match.
  struct Cold {
    PlannerTimeBlock block;
    std::unique_ptr<const LocalTimeBlock> row;
  };

  // The process's time zone: the TZ variable and the zone's offsets at a few instants.
  struct Zone {
    std::string name;
    std::array<long, 4> offsets{};
    bool operator==(const Zone&) const = default;
  };
  static constexpr std::int32_t kDayAtSearch = std::numeric_limits<std::int32_t>::min();
  [[nodiscard]] static Zone zoneNow();
  [[nodiscard]] static std::int32_t dayOf(const PlannerTimeBlock& block);
  // Works the entries' days out again when the time zone is another than they were worked out in.
  void followZone();

  // Whether the copy, loaded or partly loaded, still matches the readings it was taken with.
  [[nodiscard]] bool isCurrent(sql::Transaction& tx, const LocalTimeBlocksTable& table) const;
  // Whether the copy, loaded or partly loaded, matches the table after reading again the rows
  // the connection changed since its readings; false when that cannot tell (the copy is then
  // to be read again whole).
  [[nodiscard]] bool catchUp(sql::Transaction& tx, const LocalTimeBlocksTable& table);
  // Holds a live row, drops a deleted one.
  void apply(LocalTimeBlock row);
  // The entries matching `needle`, unordered; loads or reloads the copy first when needed.
  [[nodiscard]] std::vector<std::size_t> match(sql::Transaction& tx,
                                               const LocalTimeBlocksTable& table,
                                               const QString& needle);
  // Orders entries by start, then id.
  void sortByStart(std::vector<std::size_t>& entries) const;
  void reload(sql::Transaction& tx, const LocalTimeBlocksTable& table);
  // Reserves the copies for every row of the table.
  void makeRoom(sql::Transaction& tx, const LocalTimeBlocksTable& table);
  // Puts up to `rows` live rows keyed after `after` (from the first when none) into the copy and
  // moves `after` to the last key read; true, with `after` reset, when that was the last slice.
  [[nodiscard]] bool putSlice(sql::Transaction& tx, const LocalTimeBlocksTable& table,
                              std::optional<QString>& after, std::int64_t rows);
  // Empties the copy and takes the readings it then matches.
  void clear(sql::Transaction& tx, const LocalTimeBlocksTable& table);
  void put(LocalTimeBlock row);
  void drop(const QString& blockId);
  // Makes `text` share the copy of labels_ equal to it, adding it when there is none.
  void shareLabel(QString& text);
  // Appends `text` folded to text_; returns where it starts and its length.
  std::pair<std::uint32_t, std::uint32_t> appendFolded(const QString& text);
  // Copies the texts still in use into a new buffer once most of text_ is unused.
  void compactWhenWasteful();

  bool loaded_ = false;
  // A load by steps in progress: the key of the last row loaded (none before the first step).
  bool loading_ = false;
  std::optional<QString> loadedThrough_;
  std::int64_t dataVersion_ = 0;
  std::uint64_t changesAt_ = 0;
  std::uint64_t rowsRead_ = 0;
  // Parallel, unordered (results are sorted after matching); `slots_` maps an id to its index.
  std::vector<Hot> hot_;
  std::vector<Cold> cold_;
  QHash<QString, std::size_t> slots_;
  // One copy of each category and status text for all entries (a few values over many rows).
  QSet<QString> labels_;
  std::vector<char16_t> text_;
  std::size_t unusedText_ = 0;
  Zone zone_ = zoneNow();
};

}  // namespace vt
