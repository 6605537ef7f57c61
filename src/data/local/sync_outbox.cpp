/*
 * Keeps the queue of local field changes awaiting confirmation, and the version last applied for
 * each document. Recording reads a document's entry, gives the changed fields new sequence numbers
 * and writes the entry back; confirming removes a field only if its number is still the one that
 * was sent. Fields and numbers are stored as two JSON texts in one row, whose `seq` is the highest
 * number among them. That row number orders the documents and is the base for new numbers. The
 * versions table is handled separately and does not affect the queue.
 */
#include "data/local/sync_outbox.h"

#include <algorithm>
#include <iterator>

namespace vt {

namespace {

using Outbox = LocalSyncOutboxTable;
using Versions = LocalSyncVersionsTable;

sql::Expr documentIs(const QString& uid, const QString& collection, const QString& docId) {
  return Outbox::ownerUid == uid && Outbox::collection == collection && Outbox::docId == docId;
}

sql::Expr versionIs(const QString& uid, const QString& collection, const QString& docId) {
  return Versions::ownerUid == uid && Versions::collection == collection &&
         Versions::docId == docId;
}

// Takes the highest row number over all owners, as the query has no owner filter: 8 if the highest
// is 7, and 1 for an empty table. This relies on writeEntry storing the highest field number as
// the row's `seq`.
std::int64_t nextSequence(sql::Transaction& tx) {
  sql::Query q;
  q.orderBy(Outbox::seq.desc()).limit(1);
  const auto last = tx.selectOne(Outbox(), q);
  return last ? last->seq + 1 : 1;
}

// An entry's sequence numbers for fields recorded in this order, and the text they are stored as.
Json sequenceObject(const std::vector<std::pair<QString, std::int64_t>>& sequence) {
  Json seqs = Json::object();
  for (const auto& [field, seq] : sequence) seqs[field.toStdString()] = seq;
  return seqs;
}
// holds() and confirm() compare this text inside SQL, so stored and compared numbers must both be
// produced here.
QString storedText(const Json& object) { return QString::fromStdString(object.dump()); }

// Parsing is told not to throw, so broken text, like any JSON that is not an object, comes back as
// an empty object.
Json parseObject(const QString& text) {
  // Held in a variable because the parser reads through pointers into it.
  const QByteArray bytes = text.toUtf8();
  Json value = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
  return value.is_object() ? value : Json::object();
}

// A document's entry as read: its waiting values and their sequence numbers.
struct Entry {
  // After readEntry both objects have the same keys, and changes to them are made in pairs.
  Json fields = Json::object();
  Json seqs = Json::object();
  QString recordedAt;
};

// No row gives none, whereas a row with unreadable text gives an entry with nothing in it.
std::optional<Entry> readEntry(sql::Transaction& tx, const QString& uid, const QString& collection,
                               const QString& docId) {
  sql::Query q;
  q.where(documentIs(uid, collection, docId));
  const auto row = tx.selectOne(Outbox(), q);
  if (!row) return std::nullopt;
  Entry entry{parseObject(row->fields), parseObject(row->seqs), row->recordedAt};
  // A field without a sequence number cannot be confirmed: it is not waiting.
  for (auto it = entry.fields.begin(); it != entry.fields.end();) {
    const auto seq = entry.seqs.find(it.key());
    if (seq == entry.seqs.end() || !seq->is_number_integer()) {
      // erase() returns the next position, so advancing as well would skip a field.
      it = entry.fields.erase(it);
    } else {
      ++it;
    }
  }
  // The reverse check: a number without a value goes too. With fields a and b and numbers for a
  // and c, the first pass drops b and this one drops c. The numbers left are all integers, which
  // later conversions depend on.
  for (auto it = entry.seqs.begin(); it != entry.seqs.end();) {
    it = entry.fields.contains(it.key()) ? std::next(it) : entry.seqs.erase(it);
  }
  return entry;
}

// Stores the entry, or removes it when nothing waits.
void writeEntry(sql::Transaction& tx, const QString& uid, const QString& collection,
                const QString& docId, const Entry& entry) {
  if (entry.seqs.empty()) {
    tx.remove(Outbox(), documentIs(uid, collection, docId));
    return;
  }
  // For numbers 4 and 9 the row gets 9, the place of the document's latest change.
  std::int64_t newest = 0;
  for (const auto& seq : entry.seqs) newest = std::max(newest, seq.get<std::int64_t>());
  tx.insertOrUpdate(
      Outbox(), LocalSyncOutboxCompanion::insert(uid, collection, docId, storedText(entry.fields),
                                                 storedText(entry.seqs), newest, entry.recordedAt));
}

SyncOutbox::Waiting toWaiting(Entry entry) {
  SyncOutbox::Waiting result;
  result.fields = std::move(entry.fields);
  for (auto it = entry.seqs.begin(); it != entry.seqs.end(); ++it) {
    result.sequence.emplace_back(QString::fromStdString(it.key()), it->get<std::int64_t>());
  }
  // A field changed again keeps its place in the stored object, so the order there may be title 9,
  // notes 4; sorting gives notes 4, title 9.
  std::sort(result.sequence.begin(), result.sequence.end(),
            [](const auto& a, const auto& b) { return a.second < b.second; });
  return result;
}

// Shared by record() and recordMissing(). When there is nothing to record it returns false, writes
// nothing and leaves `recordedEntry` untouched.
bool recordFields(sql::Transaction& tx, const QString& uid, const QString& collection,
                  const QString& docId, const Json& fields, const QString& now, bool onlyMissing,
                  SyncOutbox::Waiting* recordedEntry = nullptr) {
  if (!fields.is_object() || fields.empty()) return false;
  Entry entry = readEntry(tx, uid, collection, docId).value_or(Entry{});
  std::int64_t seq = 0;
  bool recorded = false;
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    if (onlyMissing && entry.fields.contains(it.key())) continue;
    // The table is asked once, for the first field recorded; 0 means not asked yet. Later fields
    // count up locally, because the entry is not written until the end and asking again would give
    // the same number. After a highest of 7, two fields get 8 and 9.
    if (seq == 0) seq = nextSequence(tx);
    entry.fields[it.key()] = it.value();
    entry.seqs[it.key()] = seq++;
    recorded = true;
  }
  if (!recorded) return false;
  entry.recordedAt = now;
  writeEntry(tx, uid, collection, docId, entry);
  // Comes after the write because it moves the entry's content away.
  if (recordedEntry) *recordedEntry = toWaiting(std::move(entry));
  return true;
}

}  // namespace

void SyncOutbox::record(sql::Transaction& tx, const QString& uid, const QString& collection,
                        const QString& docId, const Json& fields, const QString& now) {
  recordFields(tx, uid, collection, docId, fields, now, false);
}

bool SyncOutbox::recordMissing(sql::Transaction& tx, const QString& uid, const QString& collection,
                               const QString& docId, const Json& fields, const QString& now,
                               Waiting* recorded) {
  return recordFields(tx, uid, collection, docId, fields, now, true, recorded);
}

// A document without an entry gives an empty result, not an error.
SyncOutbox::Waiting SyncOutbox::waiting(sql::Transaction& tx, const QString& uid,
                                        const QString& collection, const QString& docId) {
  auto entry = readEntry(tx, uid, collection, docId);
  if (!entry) return Waiting{};
  return toWaiting(std::move(*entry));
}

bool SyncOutbox::holds(sql::Transaction& tx, const QString& uid, const QString& collection,
                       const QString& docId, const Waiting& waiting) {
  // writeEntry keeps no row for a document with nothing waiting, so there would be nothing to
  // match.
  if (waiting.empty()) return false;
  // A change takes a new sequence number, and a confirmation or a drop removes fields: the stored
  // numbers are the same text only while the entry is what was read. Fields stored out of the
  // order of their numbers never compare equal, and are read again.
  return tx.count(Outbox(), documentIs(uid, collection, docId) &&
                                Outbox::seqs == storedText(sequenceObject(waiting.sequence))) > 0;
}

std::vector<SyncOutbox::Document> SyncOutbox::documents(sql::Transaction& tx, const QString& uid) {
  sql::Query q;
  q.where(Outbox::ownerUid == uid).orderBy(Outbox::seq.asc());
  std::vector<Document> docs;
  for (const auto& row : tx.select(Outbox(), q)) docs.push_back({row.collection, row.docId});
  return docs;
}

// With rows at 3, 5 and 8, a call for above 3, up to 8 and limit 1 gives the document at 5 and a
// lastSeq of 5, to be passed as the next `afterSeq`. An empty page has lastSeq 0, so a caller must
// stop there, as passing 0 on would start over.
SyncOutbox::DocumentPage SyncOutbox::documentPage(sql::Transaction& tx, const QString& uid,
                                                  std::int64_t afterSeq, std::int64_t upToSeq,
                                                  int limit) {
  sql::Query q;
  q.where(Outbox::ownerUid == uid && Outbox::seq > afterSeq && Outbox::seq <= upToSeq)
      .orderBy(Outbox::seq.asc())
      .limit(limit);
  DocumentPage page;
  for (const auto& row : tx.select(Outbox(), q)) {
    page.docs.push_back({row.collection, row.docId});
    page.lastSeq = row.seq;
  }
  return page;
}

// Spans all owners, like nextSequence; an empty table gives 1 - 1 = 0.
std::int64_t SyncOutbox::lastSequence(sql::Transaction& tx) { return nextSequence(tx) - 1; }

// Counts the members of each row's stored numbers; a text that cannot be parsed adds 0.
std::int64_t SyncOutbox::fieldCount(sql::Transaction& tx, const QString& uid) {
  sql::Query q;
  q.where(Outbox::ownerUid == uid);
  std::int64_t count = 0;
  for (const auto& row : tx.select(Outbox(), q)) {
    count += static_cast<std::int64_t>(parseObject(row.seqs).size());
  }
  return count;
}

// Tries to delete the whole entry first and goes field by field only if that matches nothing. If
// title 8 and notes 9 were sent and notes has since become 10, title is removed, notes stays and
// the result is 1.
int SyncOutbox::confirm(sql::Transaction& tx, const QString& uid, const QString& collection,
                        const QString& docId,
                        const std::vector<std::pair<QString, std::int64_t>>& sent) {
  if (sent.empty()) return 0;
  // Every field waiting was sent and none changed since: the stored numbers are these.
  const Json sentSeqs = sequenceObject(sent);
  if (tx.remove(Outbox(),
                documentIs(uid, collection, docId) && Outbox::seqs == storedText(sentSeqs)) > 0) {
    // Counted from the object, so a field listed twice in `sent` counts once.
    return static_cast<int>(sentSeqs.size());
  }
  auto entry = readEntry(tx, uid, collection, docId);
  if (!entry) return 0;
  int removed = 0;
  for (const auto& [field, seq] : sent) {
    const std::string key = field.toStdString();
    const auto it = entry->seqs.find(key);
    if (it == entry->seqs.end() || it->get<std::int64_t>() != seq) continue;
    entry->seqs.erase(it);
    entry->fields.erase(key);
    ++removed;
  }
  // With nothing removed the row is left alone; with every field removed writeEntry deletes it.
  if (removed > 0) writeEntry(tx, uid, collection, docId, *entry);
  return removed;
}

// Ignores sequence numbers, so changes recorded after the refused write was read go as well.
void SyncOutbox::drop(sql::Transaction& tx, const QString& uid, const QString& collection,
                      const QString& docId) {
  tx.remove(Outbox(), documentIs(uid, collection, docId));
}

// None means no version is stored, which differs from a stored time of 0.
std::optional<std::int64_t> SyncOutbox::version(sql::Transaction& tx, const QString& uid,
                                                const QString& collection, const QString& docId) {
  sql::Query q;
  q.where(versionIs(uid, collection, docId));
  const auto row = tx.selectOne(Versions(), q);
  if (!row) return std::nullopt;
  return row->updateTime;
}

// Replaces the stored time without comparing the two, so an older time also overwrites a newer
// one.
void SyncOutbox::setVersion(sql::Transaction& tx, const QString& uid, const QString& collection,
                            const QString& docId, std::int64_t updateTime) {
  tx.insertOrUpdate(Versions(),
                    LocalSyncVersionsCompanion::insert(uid, collection, docId, updateTime));
}

void SyncOutbox::removeVersion(sql::Transaction& tx, const QString& uid, const QString& collection,
                               const QString& docId) {
  tx.remove(Versions(), versionIs(uid, collection, docId));
}

// Affects only this owner's versions; the fields waiting in the outbox stay.
void SyncOutbox::clearVersions(sql::Transaction& tx, const QString& uid) {
  tx.remove(Versions(), Versions::ownerUid == uid);
}

}  // namespace vt
