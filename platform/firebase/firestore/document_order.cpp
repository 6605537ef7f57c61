#include "platform/firebase/firestore/document_order.h"

#include "platform/firebase/firestore/query.h"

namespace vt::firestore {

namespace {

// The code point at `i` (advancing `i`), or -1 at a segment's end ('/' or the text's end).
int nextCodePoint(const QString& s, qsizetype& i) {
  if (i >= s.size() || s[i] == QLatin1Char('/')) return -1;
  const char16_t c = s[i].unicode();
  ++i;
  if (QChar::isHighSurrogate(c) && i < s.size() && QChar::isLowSurrogate(s[i].unicode())) {
    return static_cast<int>(QChar::surrogateToUcs4(c, s[i++].unicode()));
  }
  return c;
}

}  // namespace

DocumentOrder::DocumentOrder(const Query& query) {
  for (const Query::Order& order : query.effectiveOrders()) {
    keys_.push_back(Key{order.field, order.field.isDocumentId(),
                        order.direction == Query::Direction::descending});
  }
}

std::weak_ordering DocumentOrder::comparePaths(const QString& a, const QString& b) {
  // UTF-8 orders texts as their code points do, so comparing code points gives the byte order.
  qsizetype i = 0;
  qsizetype j = 0;
  for (;;) {
    const int ca = nextCodePoint(a, i);
    const int cb = nextCodePoint(b, j);
    if (ca >= 0 && cb >= 0) {
      if (ca != cb) return ca < cb ? std::weak_ordering::less : std::weak_ordering::greater;
      continue;
    }
    // At least one segment ended: the shorter segment comes first.
    if (ca >= 0) return std::weak_ordering::greater;
    if (cb >= 0) return std::weak_ordering::less;
    const bool endA = i >= a.size();
    const bool endB = j >= b.size();
    // Both segments ended: fewer segments come first.
    if (endA || endB) {
      return endA == endB ? std::weak_ordering::equivalent
             : endA       ? std::weak_ordering::less
                          : std::weak_ordering::greater;
    }
    ++i;
    ++j;
  }
}

std::weak_ordering DocumentOrder::operator()(const DocumentSnapshot& a,
                                             const DocumentSnapshot& b) const {
  if (keys_.empty()) return comparePaths(a.path(), b.path());
  for (const Key& key : keys_) {
    std::weak_ordering c = std::weak_ordering::equivalent;
    if (key.name) {
      c = comparePaths(a.path(), b.path());
    } else {
      const Value* va = a.get(key.field);
      const Value* vb = b.get(key.field);
      if (va == nullptr || vb == nullptr) {
        c = (va == nullptr) == (vb == nullptr) ? std::weak_ordering::equivalent
            : va == nullptr                    ? std::weak_ordering::less
                                               : std::weak_ordering::greater;
      } else {
        c = Value::compare(*va, *vb);
      }
    }
    if (c != 0) return key.descending ? 0 <=> c : c;
  }
  return std::weak_ordering::equivalent;
}

}  // namespace vt::firestore
