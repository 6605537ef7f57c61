#pragma once

#include "platform/firebase/firestore/field_path.h"
#include "platform/firebase/firestore/value.h"

#include <QString>

#include <string_view>

namespace vt::firestore {

// One document as read at one moment: its path (relative to the database root, e.g.
// "users/u1/timeBlocks/b1"), whether it exists, and its fields. A plain value type.
class DocumentSnapshot {
 public:
  DocumentSnapshot() = default;
  // A document that does not exist.
  explicit DocumentSnapshot(QString path) : path_(std::move(path)) {}
  DocumentSnapshot(QString path, ValueMap fields, Timestamp createTime, Timestamp updateTime)
      : path_(std::move(path)),
        exists_(true),
        fields_(std::move(fields)),
        createTime_(createTime),
        updateTime_(updateTime) {}

  [[nodiscard]] const QString& path() const { return path_; }
  // The last path segment.
  [[nodiscard]] QString id() const;
  [[nodiscard]] bool exists() const { return exists_; }
  // The fields; empty when the document does not exist.
  [[nodiscard]] const ValueMap& data() const { return fields_; }
  [[nodiscard]] Json dataJson() const { return Value::mapToJson(fields_); }
  // The field at a dotted path ("settings.theme"), or nullptr when absent.
  [[nodiscard]] const Value* get(std::string_view dottedPath) const;
  [[nodiscard]] const Value* get(const FieldPath& path) const;
  [[nodiscard]] Timestamp createTime() const { return createTime_; }
  [[nodiscard]] Timestamp updateTime() const { return updateTime_; }

  // Same path, existence, fields and update time.
  friend bool operator==(const DocumentSnapshot& a, const DocumentSnapshot& b);

 private:
  QString path_;
  bool exists_ = false;
  ValueMap fields_;
  Timestamp createTime_;
  Timestamp updateTime_;
};

// The value at `path` inside `map`, or nullptr when a segment is missing or not a map.
[[nodiscard]] const Value* findField(const ValueMap& map, const FieldPath& path);

}  // namespace vt::firestore
