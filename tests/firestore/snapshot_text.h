#pragma once

#include "platform/firebase/firestore/firestore.h"

#include <QStringList>

namespace vt::test {

// The document ids of a query snapshot, in order.
inline QStringList ids(const firestore::QuerySnapshot& snapshot) {
  QStringList out;
  for (const firestore::DocumentSnapshot& doc : snapshot.docs) out << doc.id();
  return out;
}

// "added:a", "modified:b", "removed:c" for each change of a query snapshot, in order.
inline QStringList changes(const firestore::QuerySnapshot& snapshot) {
  using Type = firestore::DocumentChange::Type;
  QStringList out;
  for (const firestore::DocumentChange& change : snapshot.changes) {
    const char* kind = change.type == Type::added      ? "added:"
                       : change.type == Type::modified ? "modified:"
                                                       : "removed:";
    out << QLatin1String(kind) + change.document.id();
  }
  return out;
}

}  // namespace vt::test
