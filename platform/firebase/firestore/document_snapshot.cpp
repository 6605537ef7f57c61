#include "platform/firebase/firestore/document_snapshot.h"

namespace vt::firestore {

const DocumentSnapshot::Data& DocumentSnapshot::data_() const {
  static const Data empty;
  return d_ ? *d_ : empty;
}

// The path's last segment. Looked up per document wherever a snapshot is walked, so it takes the
// text after the last '/' rather than splitting the path into its sections.
QString DocumentSnapshot::id() const {
  const QString& full = path();
  return full.mid(full.lastIndexOf(QLatin1Char('/')) + 1);
}

const Value* DocumentSnapshot::get(std::string_view dottedPath) const {
  return findField(data(), FieldPath::fromDotted(dottedPath));
}

const Value* DocumentSnapshot::get(const FieldPath& path) const { return findField(data(), path); }

bool operator==(const DocumentSnapshot& a, const DocumentSnapshot& b) {
  if (a.d_ == b.d_) return true;
  const DocumentSnapshot::Data& x = a.data_();
  const DocumentSnapshot::Data& y = b.data_();
  return x.path == y.path && x.exists == y.exists && x.updateTime == y.updateTime &&
         x.fields == y.fields;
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
