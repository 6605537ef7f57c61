// The client side of a Listen target, fed the service's responses directly: every snapshot holds
// the target's documents in the query's order, and its changes turn the previous snapshot into
// this one (removals at their old positions, additions and modifications at their new ones),
// for single edits and for bursts large enough to be merged in one pass.

#include "platform/firebase/firestore/listen_view.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "platform/firebase/firestore/proto_convert.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>

using namespace vt::firestore;
namespace v1 = google::firestore::v1;

namespace {

const proto::DatabaseNames kNames(QStringLiteral("demo-vantrel"), QStringLiteral("(default)"));
const QString kCollection = QStringLiteral("users/u1/blocks");

v1::ListenResponse change(const QString& id, int n, std::int64_t version) {
  v1::ListenResponse response;
  v1::DocumentChange* c = response.mutable_document_change();
  c->add_target_ids(ListenView::kTargetId);
  c->mutable_document()->set_name(kNames.name(kCollection + QStringLiteral("/") + id));
  proto::fieldsToProto(ValueMap{{"n", n}, {"v", version}}, c->mutable_document()->mutable_fields());
  *c->mutable_document()->mutable_update_time() =
      proto::toProto(Timestamp{1'700'000'000 + version, 0});
  return response;
}

v1::ListenResponse removal(const QString& id) {
  v1::ListenResponse response;
  response.mutable_document_delete()->set_document(
      kNames.name(kCollection + QStringLiteral("/") + id));
  return response;
}

v1::ListenResponse target(v1::TargetChange::TargetChangeType type, bool global) {
  v1::ListenResponse response;
  response.mutable_target_change()->set_target_change_type(type);
  if (!global) response.mutable_target_change()->add_target_ids(ListenView::kTargetId);
  *response.mutable_target_change()->mutable_read_time() = proto::toProto(Timestamp{1, 0});
  return response;
}

QStringList paths(const std::vector<DocumentSnapshot>& docs) {
  QStringList out;
  for (const DocumentSnapshot& doc : docs) out << doc.path();
  return out;
}

}  // namespace

class ListenViewTest : public QObject {
  Q_OBJECT

 private slots:
  void changesTurnThePreviousSnapshotIntoTheNext_data() {
    QTest::addColumn<int>("burst");
    QTest::addColumn<bool>("descending");
    for (int burst : {1, 5, 40, 300}) {
      for (bool descending : {false, true}) {
        QTest::addRow("%d changes per snapshot, %s", burst, descending ? "descending" : "ascending")
            << burst << descending;
      }
    }
  }
  void changesTurnThePreviousSnapshotIntoTheNext() {
    QFETCH(int, burst);
    QFETCH(bool, descending);
    std::shared_ptr<Firestore> db =
        createGrpcFirestore(FirestoreSettings::forProject(QStringLiteral("demo-vantrel"), {}));
    const Query query =
        db->collection(kCollection)
            .orderBy("n", descending ? Query::Direction::descending : Query::Direction::ascending);
    const DocumentOrder order(query);
    ListenView view(query);
    view.beginStream();
    (void)view.apply(target(v1::TargetChange::ADD, false), kNames);
    (void)view.apply(target(v1::TargetChange::CURRENT, false), kNames);

    QRandomGenerator random(7);
    // The service's side: the documents and their versions.
    std::map<QString, std::pair<int, std::int64_t>> truth;
    std::vector<DocumentSnapshot> previous;
    std::int64_t version = 0;
    for (int round = 0; round < 40; ++round) {
      for (int i = 0; i < burst; ++i) {
        const QString id = QStringLiteral("d%1").arg(random.bounded(500));
        if (truth.contains(id) && random.bounded(3) == 0) {
          truth.erase(id);
          (void)view.apply(removal(id), kNames);
        } else {
          truth[id] = {random.bounded(50), ++version};
          (void)view.apply(change(id, truth[id].first, truth[id].second), kNames);
        }
      }
      const ListenView::Outcome outcome =
          view.apply(target(v1::TargetChange::NO_CHANGE, true), kNames);
      QVERIFY(outcome.consistent);
      if (!outcome.snapshot) continue;
      const QuerySnapshot& snapshot = *outcome.snapshot;

      std::vector<DocumentSnapshot> expected;
      for (const auto& [id, value] : truth) {
        expected.emplace_back(kCollection + QStringLiteral("/") + id,
                              ValueMap{{"n", value.first}, {"v", value.second}}, Timestamp{},
                              Timestamp{1'700'000'000 + value.second, 0});
      }
      std::sort(expected.begin(), expected.end(),
                [&](const auto& a, const auto& b) { return order.less(a, b); });
      QCOMPARE(paths(snapshot.docs), paths(expected));

      // Removals first, by old position; then the rest by new position.
      std::vector<DocumentSnapshot> replay = previous;
      QStringList changed;
      int lastOld = -1;
      int lastNew = -1;
      bool inUpdates = false;
      for (const DocumentChange& c : snapshot.changes) {
        changed << c.document.path();
        if (c.type == DocumentChange::Type::removed) {
          QVERIFY(!inUpdates);
          QVERIFY(c.oldIndex > lastOld);
          lastOld = c.oldIndex;
          QCOMPARE(previous.at(std::size_t(c.oldIndex)).path(), c.document.path());
        } else {
          inUpdates = true;
          QVERIFY(c.newIndex > lastNew);
          lastNew = c.newIndex;
          QVERIFY(snapshot.docs.at(std::size_t(c.newIndex)) == c.document);
          if (c.type == DocumentChange::Type::modified) {
            QCOMPARE(previous.at(std::size_t(c.oldIndex)).path(), c.document.path());
          } else {
            QCOMPARE(c.oldIndex, -1);
          }
        }
      }
      // Every document that differs from the previous snapshot is named, and no other.
      QStringList differing;
      std::map<QString, DocumentSnapshot> before;
      for (const DocumentSnapshot& doc : previous) before.emplace(doc.path(), doc);
      for (const DocumentSnapshot& doc : snapshot.docs) {
        const auto it = before.find(doc.path());
        if (it == before.end() || !(it->second.data() == doc.data())) differing << doc.path();
        if (it != before.end()) before.erase(it);
      }
      for (const auto& [path, doc] : before) differing << path;
      differing.sort();
      changed.sort();
      QCOMPARE(changed, differing);
      previous = snapshot.docs;
    }
  }
};

QTEST_GUILESS_MAIN(ListenViewTest)
#include "listen_view_test.moc"
