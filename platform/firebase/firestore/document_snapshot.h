#pragma once

#include "platform/firebase/firestore/field_path.h"
#include "platform/firebase/firestore/value.h"

#include <QString>

#include <memory>
#include <string_view>

namespace vt::firestore {

// One document as read at one moment: its path (relative to the database root, e.g.
// "users/u1/timeBlocks/b1"), whether it exists, and its fields. A value type whose contents are
// shared and never change: copies cost a reference count, not the fields. Copies may be passed
// between threads.
class DocumentSnapshot {
 public:
  DocumentSnapshot() = default;
  // A document that does not exist.
  explicit DocumentSnapshot(QString path)
      : d_(std::make_shared<const Data>(Data{std::move(path), false, {}, {}, {}})) {}
  DocumentSnapshot(QString path, ValueMap fields, Timestamp createTime, Timestamp updateTime)
      : d_(std::make_shared<const Data>(
            Data{std::move(path), true, std::move(fields), createTime, updateTime})) {}

  [[nodiscard]] const QString& path() const { return data_().path; }
  // The last path segment.
  [[nodiscard]] QString id() const;
  [[nodiscard]] bool exists() const { return data_().exists; }
  // The fields; empty when the document does not exist.
  [[nodiscard]] const ValueMap& data() const { return data_().fields; }
  [[nodiscard]] Json dataJson() const { return Value::mapToJson(data_().fields); }
  // The field at a dotted path ("settings.theme"), or nullptr when absent.
  [[nodiscard]] const Value* get(std::string_view dottedPath) const;
  [[nodiscard]] const Value* get(const FieldPath& path) const;
  [[nodiscard]] Timestamp createTime() const { return data_().createTime; }
  [[nodiscard]] Timestamp updateTime() const { return data_().updateTime; }

  // Same path, existence, fields and update time.
  friend bool operator==(const DocumentSnapshot& a, const DocumentSnapshot& b);

 private:
  struct Data {
    QString path;
    bool exists = false;
    ValueMap fields;
    Timestamp createTime;
    Timestamp updateTime;
  };
  [[nodiscard]] const Data& data_() const;

  std::shared_ptr<const Data> d_;
};

// The value at `path` inside `map`, or nullptr when a segment is missing or not a map.
[[nodiscard]] const Value* findField(const ValueMap& map, const FieldPath& path);

}  // namespace vt::firestore
