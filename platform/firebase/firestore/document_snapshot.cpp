#include "platform/firebase/firestore/document_snapshot.h"

namespace vt::firestore {

QString DocumentSnapshot::id() const { return path_.section(QLatin1Char('/'), -1); }

const Value* DocumentSnapshot::get(std::string_view dottedPath) const {
  return findField(fields_, FieldPath::fromDotted(dottedPath));
}

const Value* DocumentSnapshot::get(const FieldPath& path) const { return findField(fields_, path); }

bool operator==(const DocumentSnapshot& a, const DocumentSnapshot& b) {
  return a.path_ == b.path_ && a.exists_ == b.exists_ && a.updateTime_ == b.updateTime_ &&
         a.fields_ == b.fields_;
}

const Value* findField(const ValueMap& map, const FieldPath& path) {
  if (path.empty()) return nullptr;
  const ValueMap* current = &map;
  const auto& segments = path.segments();
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const auto it = current->find(segments[i]);
    if (it == current->end()) return nullptr;
    if (i + 1 == segments.size()) return &it->second;
    if (!it->second.isMap()) return nullptr;
    current = &it->second.asMap();
  }
  return nullptr;
}

}  // namespace vt::firestore
