/*
 * Splits a write's field tree into the mask of leaf paths, the paths set to the commit time and
 * the fields without write-only values, each by its own recursive walk over maps. These walks do
 * not look inside arrays, so they count on validateWrites having refused write-only values there.
 * The checks throw at the first fault they meet.
 */
#include "platform/firebase/firestore/write.h"

#include "platform/firebase/firestore/firestore_error.h"

#include <QStringList>

namespace vt::firestore {

namespace {

// Goes down only into non-empty maps, so that a map is merged key by key. Fields {a: {b: 1, c:
// {}}, d: server timestamp} give the mask a.b and a.c: the empty map is a leaf of its own, and d
// is left out.
void collectMask(const ValueMap& map, const FieldPath& prefix, std::vector<FieldPath>& out) {
  for (const auto& [name, value] : map) {
    const FieldPath path = prefix.child(name);
    if (value.type() == Value::Type::serverTimestamp) continue;
    if (value.isMap() && !value.asMap().empty()) {
      collectMask(value.asMap(), path, out);
    } else {
      // A field deletion lands here too: its path is in the mask while stripWriteOnly drops its
      // value, and that pairing marks the field for removal.
      out.push_back(path);
    }
  }
}

void collectServerTimestamps(const ValueMap& map, const FieldPath& prefix,
                             std::vector<FieldPath>& out) {
  for (const auto& [name, value] : map) {
    const FieldPath path = prefix.child(name);
    if (value.type() == Value::Type::serverTimestamp) {
      out.push_back(path);
    } else if (value.isMap()) {
      collectServerTimestamps(value.asMap(), path, out);
    }
  }
}

ValueMap stripWriteOnly(const ValueMap& map) {
  ValueMap out;
  for (const auto& [name, value] : map) {
    if (value.type() == Value::Type::serverTimestamp || value.type() == Value::Type::deleteField) {
      continue;
    }
    // A map that held only write-only values stays as an empty map: {a: {t: server timestamp}}
    // becomes {a: {}}.
    out.emplace(name, value.isMap() ? Value(stripWriteOnly(value.asMap())) : value);
  }
  return out;
}

[[noreturn]] void invalid(const std::string& message) {
  throw FirestoreError(FirestoreError::kInvalidArgument, message);
}

void checkValue(const Value& value, bool insideArray, bool merge, const std::string& where) {
  switch (value.type()) {
    case Value::Type::serverTimestamp:
      if (insideArray) invalid("A server timestamp cannot be used inside a list (" + where + ")");
      return;
    case Value::Type::deleteField:
      if (insideArray) invalid("A field deletion cannot be used inside a list (" + where + ")");
      if (!merge) invalid("A field deletion needs a merge write (" + where + ")");
      return;
    case Value::Type::arrayValue:
      for (const Value& item : value.asArray()) checkValue(item, true, merge, where);
      return;
    case Value::Type::mapValue:
      // insideArray is passed on, not reset, so a server timestamp in a map within a list is
      // refused as well.
      for (const auto& [name, item] : value.asMap()) checkValue(item, insideArray, merge, where);
      return;
    default:
      return;
  }
}

// split keeps empty parts, so a leading, trailing or doubled slash is refused: "users//x" gives
// three segments, the middle one empty.
int segmentCount(const QString& path, const char* kind) {
  if (path.isEmpty()) invalid(std::string("Empty ") + kind + " path");
  const QStringList segments = path.split(QLatin1Char('/'));
  for (const QString& segment : segments) {
    if (segment.isEmpty())
      invalid(std::string("Invalid ") + kind + " path \"" + path.toStdString() + "\"");
  }
  return static_cast<int>(segments.size());
}

}  // namespace

std::vector<FieldPath> Write::mergeMask() const {
  std::vector<FieldPath> out;
  collectMask(fields, FieldPath(), out);
  return out;
}

std::vector<FieldPath> Write::serverTimestampPaths() const {
  std::vector<FieldPath> out;
  collectServerTimestamps(fields, FieldPath(), out);
  return out;
}

ValueMap Write::plainFields() const { return stripWriteOnly(fields); }

void validateDocumentPath(const QString& path) {
  // "users/u1" has 2 segments and passes; "users" has 1 and is refused.
  if (segmentCount(path, "document") % 2 != 0) {
    invalid("\"" + path.toStdString() + "\" is not a document path");
  }
}

void validateCollectionPath(const QString& path) {
  if (segmentCount(path, "collection") % 2 != 1) {
    invalid("\"" + path.toStdString() + "\" is not a collection path");
  }
}

void validateWrites(const std::vector<Write>& writes) {
  if (writes.size() > static_cast<std::size_t>(kMaxWritesPerBatch)) {
    invalid("A write batch can hold at most " + std::to_string(kMaxWritesPerBatch) +
            " writes; this one holds " + std::to_string(writes.size()));
  }
  for (const Write& write : writes) {
    validateDocumentPath(write.path);
    for (const auto& [name, value] : write.fields) {
      checkValue(value, false, write.mode == SetMode::merge, write.path.toStdString() + " " + name);
    }
  }
}

}  // namespace vt::firestore
