/*
 * Turns time-block documents into local rows and records, and rows back into documents. The column
 * list is expanded once into read calls and once into write calls, and the column's type together
 * with its cloud default selects the overload that handles each field. Field values are looked up
 * through present(), so a null counts as missing, while a value of the wrong kind ends the whole
 * conversion with a TypeError. The record reader narrows the fields first and then reuses the row
 * reader.
 */
#include "data/local/cloud_time_block.h"

#include "core/utils/date_time.h"
#include "core/utils/priority_rules.h"
#include "core/utils/type_error.h"
#include "data/models/cloud_number.h"

#include <type_traits>

namespace vt {

namespace {

using firestore::Value;
using firestore::ValueMap;

// The field's value, or nullptr when it is missing or null.
const Value* present(const ValueMap& fields, const char* key) {
  auto it = fields.find(key);
  if (it == fields.end() || it->second.isNull()) return nullptr;
  return &it->second;
}

[[noreturn]] void wrongKind(const char* key, const char* kind) {
  throw TypeError(QStringLiteral("field \"") + QLatin1String(key) + QStringLiteral("\" is not ") +
                  QLatin1String(kind));
}

std::optional<QString> text(const ValueMap& fields, const char* key) {
  const Value* v = present(fields, key);
  if (!v) return std::nullopt;
  if (!v->isString()) wrongKind(key, "a text");
  return v->asQString();
}

// Stored integers are returned directly, since a detour through double would lose exactness beyond
// 2^53. Other numbers go through cloudWholeNumber: 2.7 gives 2 and -2.7 gives -2.
std::optional<std::int64_t> integer(const ValueMap& fields, const char* key) {
  const Value* v = present(fields, key);
  if (!v) return std::nullopt;
  if (v->isInteger()) return v->asInteger();
  if (!v->isNumber()) wrongKind(key, "a number");
  const auto whole = cloudWholeNumber(v->asDouble());
  if (!whole) wrongKind(key, "a finite integer");
  return *whole;
}

// One overload per kind of column and kind of default.
void read(sql::Value<QString>&, const ValueMap&, const char*, cloud_field::DocumentId,
          const QString&) {}
void read(sql::Value<QString>& out, const ValueMap& fields, const char* key, const char* fallback,
          const QString&) {
  out = text(fields, key).value_or(QString::fromUtf8(fallback));
}
void read(sql::Value<QString>& out, const ValueMap& fields, const char* key, cloud_field::Now,
          const QString& now) {
  out = text(fields, key).value_or(now);
}
void read(sql::Value<std::int64_t>& out, const ValueMap& fields, const char* key,
          std::int64_t fallback, const QString&) {
  out = integer(fields, key).value_or(fallback);
}
void read(sql::Value<std::int64_t>& out, const ValueMap& fields, const char* key,
          cloud_field::Absent, const QString&) {
  // A missing field leaves `out` untouched, so the caller can tell it from a stored 0.
  if (const auto value = integer(fields, key)) out = *value;
}
void read(sql::Value<std::optional<QString>>& out, const ValueMap& fields, const char* key,
          cloud_field::Separate, const QString&) {
  // A null in the cloud also leaves the entry absent; it does not become a present entry that
  // holds null.
  if (auto value = text(fields, key)) out = std::optional<QString>(std::move(*value));
}

// A field of a whole document; the separate fields are no part of it.
template <typename T, typename Default>
void write(ValueMap& document, const char* key, const T& value, Default) {
  // The condition depends on a template parameter, so for a separate field the emplace is not
  // instantiated and the field's type need not convert to Value.
  if constexpr (!std::is_same_v<Default, cloud_field::Separate>)
    document.emplace(key, Value(value));
}

template <typename T>
T valueOr(const sql::Value<T>& entry, T fallback) {
  // present() is asked first, so value() is not called on an absent entry.
  return entry.present() ? entry.value() : fallback;
}

}  // namespace

// `values`, `fields` and `now` are not macro parameters: they are the names used inside
// cloudTimeBlockRow and must stay the same there.
#define VT_CLOUD_READ_(field, sqlName, Kind, requirement, defaultSql, cloudKey, cloudDefault) \
  read(values.field, fields, cloudKey, cloudDefault, now);

LocalTimeBlocksCompanion cloudTimeBlockRow(const QString& docId, const ValueMap& fields,
                                           const QString& now) {
  LocalTimeBlocksCompanion values;
  // Set by hand, because the read overload for DocumentId does nothing.
  values.id = docId;
  VT_LOCAL_TIME_BLOCKS_COLUMNS(VT_CLOUD_READ_)
  return values;
}

#undef VT_CLOUD_READ_

#define VT_CLOUD_WRITE_(field, sqlName, Kind, requirement, defaultSql, cloudKey, cloudDefault) \
  write(document, cloudKey, row.field, cloudDefault);

ValueMap cloudTimeBlockDocument(const LocalTimeBlock& row) {
  ValueMap document;
  VT_LOCAL_TIME_BLOCKS_COLUMNS(VT_CLOUD_WRITE_)
  return document;
}

#undef VT_CLOUD_WRITE_

PlannerTimeBlock cloudTimeBlockRecord(const QString& docId, const ValueMap& fields) {
  // Only the fields the record holds are read: the others (creation and change times, the
  // millisecond fields) may hold any kind, such as another client's server timestamps.
  static constexpr const char* kRecordKeys[] = {"title",   "category",        "priority",
                                                "startAt", "endAt",           "status",
                                                "notes",   "externalEventId", "syncHash"};
  ValueMap recordFields;
  for (const char* key : kRecordKeys) {
    // A key that is not found is left out rather than added as null, and the row reader applies
    // its default.
    const auto it = fields.find(key);
    if (it != fields.end()) recordFields.emplace(it->first, it->second);
  }
  // createdAt and updatedAt were filtered out above, so they take this placeholder text too, but
  // nothing below reads them.
  const LocalTimeBlocksCompanion row = cloudTimeBlockRow(docId, recordFields, QString());
  PlannerTimeBlock b;
  b.blockId = docId;
  // value() needs no presence check for the entries whose cloud default fills them; the three that
  // may stay absent go through valueOr below.
  b.title = row.title.value();
  b.category = row.category.value();
  b.priority = PriorityRules::storedPriority(row.priority.value());
  b.startAt = DateTime::parseOrNow(row.startAt.value());
  b.endAt = DateTime::parseOrNow(row.endAt.value());
  b.status = row.status.value();
  b.notes = valueOr(row.notes, std::optional<QString>());
  b.externalEventId = valueOr(row.externalEventId, std::optional<QString>());
  b.syncHash = valueOr(row.syncHash, std::optional<QString>());
  return b;
}

}  // namespace vt
