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
#include <set>
#include <string>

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

  // A view that delivers changes only, fed the same responses as one that delivers the
  // documents: folding its changes into a copy gives the other's documents at every consistent
  // point, also across new streams or resets of the target that resend the whole set (which
  // name nothing unchanged), and when some documents changed or went away before the resend.
  // In parts: the documents named so far go out as `partial` snapshots of at most the part size
  // before the consistent point (which always follows them), and fold the same way. A reset cut
  // off halfway by a new stream that resumes from the last consistent point (a service that
  // restarts twice) leaves what the reset had not sent again in the set: the resumed stream
  // names only what changed since that point.
  void changesOnlyFoldIntoTheSameDocuments_data() {
    QTest::addColumn<int>("burst");
    QTest::addColumn<int>("resendEvery");
    QTest::addColumn<bool>("resetOnTheStream");
    QTest::addColumn<bool>("changedMeanwhile");
    QTest::addColumn<int>("partSize");
    QTest::addColumn<bool>("cutOffAndResumed");
    for (int partSize : {0, 16}) {
      for (int burst : {1, 40, 300}) {
        if (partSize && burst == 1) continue;
        const QByteArray parts = partSize ? QByteArray(", in parts") : QByteArray();
        QTest::addRow("%d changes per snapshot, one stream%s", burst, parts.constData())
            << burst << 0 << false << false << partSize << false;
        for (bool reset : {false, true}) {
          for (bool changed : {false, true}) {
            QTest::addRow("%d changes per snapshot, %s resend everything%s%s", burst,
                          reset ? "resets of the target" : "new streams",
                          changed ? ", some changed or gone before" : "", parts.constData())
                << burst << 7 << reset << changed << partSize << false;
          }
        }
        for (bool changed : {false, true}) {
          QTest::addRow("%d changes per snapshot, resets cut off by a stream that resumes%s%s",
                        burst, changed ? ", some changed or gone before" : "", parts.constData())
              << burst << 7 << true << changed << partSize << true;
        }
      }
    }
  }
  void changesOnlyFoldIntoTheSameDocuments() {
    QFETCH(int, burst);
    QFETCH(int, resendEvery);
    QFETCH(bool, resetOnTheStream);
    QFETCH(bool, changedMeanwhile);
    QFETCH(int, partSize);
    QFETCH(bool, cutOffAndResumed);
    std::shared_ptr<Firestore> db =
        createGrpcFirestore(FirestoreSettings::forProject(QStringLiteral("demo-vantrel"), {}));
    const Query query = db->collection(kCollection);
    ListenView full(query);
    ListenView changesOnly(query, ListenView::Delivery::changesOnly, {},
                           static_cast<std::size_t>(partSize));
    std::map<QString, DocumentSnapshot> folded;
    std::map<QString, std::pair<int, std::int64_t>> truth;
    // The changes of the parts since the last consistent point.
    std::size_t inParts = 0;
    bool partsDelivered = false;
    const auto fold = [&](const QuerySnapshot& snapshot) {
      for (const DocumentChange& c : snapshot.changes) {
        QCOMPARE(c.oldIndex, -1);
        QCOMPARE(c.newIndex, -1);
        if (c.type == DocumentChange::Type::removed) {
          QVERIFY(folded.erase(c.document.path()) == 1);
        } else {
          QCOMPARE(folded.contains(c.document.path()), c.type == DocumentChange::Type::modified);
          folded.insert_or_assign(c.document.path(), c.document);
        }
      }
    };
    auto both = [&](const v1::ListenResponse& response) {
      const auto a = full.apply(response, kNames);
      const auto b = changesOnly.apply(response, kNames);
      if (b.snapshot && b.snapshot->partial) {
        // A part: documents only, no more than the part size, and no point to resume from.
        [&] {
          QVERIFY(partSize > 0);
          QVERIFY(!b.consistent);
          QVERIFY(b.snapshot->changes.size() <= std::size_t(partSize));
          QVERIFY(b.snapshot->resumeToken.empty());
          for (const DocumentChange& c : b.snapshot->changes) {
            QVERIFY(c.type != DocumentChange::Type::removed);
          }
          fold(*b.snapshot);
        }();
        inParts += b.snapshot->changes.size();
        partsDelivered = true;
      }
      return std::make_pair(a, b);
    };
    auto openStream = [&] {
      full.beginStream();
      changesOnly.beginStream();
      (void)both(target(v1::TargetChange::ADD, false));
    };
    openStream();
    (void)both(target(v1::TargetChange::CURRENT, false));

    QRandomGenerator random(11);
    std::int64_t version = 0;
    for (int round = 0; round < 30; ++round) {
      const bool resend = resendEvery != 0 && round % resendEvery == resendEvery - 1;
      if (resend) {
        // A new stream without a resume token, or a reset of the target on the same stream: the
        // service sends the whole set again, as it is now.
        if (resetOnTheStream) {
          (void)both(target(v1::TargetChange::RESET, false));
        } else {
          openStream();
        }
        const std::map<QString, std::pair<int, std::int64_t>> atPoint = truth;
        if (changedMeanwhile) {
          for (auto it = truth.begin(); it != truth.end();) {
            const int pick = random.bounded(5);
            if (pick == 0) {
              it = truth.erase(it);
              continue;
            }
            if (pick == 1) it->second = {random.bounded(50), ++version};
            ++it;
          }
        }
        std::size_t sent = 0;
        for (const auto& [id, value] : truth) {
          if (cutOffAndResumed && ++sent > truth.size() / 2) break;
          (void)both(change(id, value.first, value.second));
        }
        if (cutOffAndResumed) {
          // The stream drops; the next one resumes from the last consistent point's token.
          openStream();
          for (const auto& [id, value] : atPoint) {
            if (!truth.contains(id)) (void)both(removal(id));
          }
          for (const auto& [id, value] : truth) {
            const auto was = atPoint.find(id);
            if (was == atPoint.end() || was->second != value) {
              (void)both(change(id, value.first, value.second));
            }
          }
        }
        (void)both(target(v1::TargetChange::CURRENT, false));
      }
      for (int i = 0; i < (resend ? 0 : burst); ++i) {
        const QString id = QStringLiteral("d%1").arg(random.bounded(400));
        if (truth.contains(id) && random.bounded(3) == 0) {
          truth.erase(id);
          (void)both(removal(id));
        } else {
          truth[id] = {random.bounded(50), ++version};
          (void)both(change(id, truth[id].first, truth[id].second));
        }
      }
      v1::ListenResponse point = target(v1::TargetChange::NO_CHANGE, true);
      if (cutOffAndResumed) {
        point.mutable_target_change()->set_resume_token("token-" + std::to_string(round));
      }
      const auto [a, b] = both(point);
      QVERIFY(a.consistent && b.consistent);
      const bool completesParts = std::exchange(partsDelivered, false);
      QCOMPARE(bool(b.snapshot), bool(a.snapshot) || completesParts);
      if (!b.snapshot) continue;
      QVERIFY(!b.snapshot->partial);
      QVERIFY(b.snapshot->docs.empty());
      // A document named in a part may change again or go before the consistent point.
      const std::size_t named = b.snapshot->changes.size() + std::exchange(inParts, 0);
      const std::size_t expected = a.snapshot ? a.snapshot->changes.size() : 0;
      if (partSize == 0) {
        QCOMPARE(named, expected);
      } else {
        QVERIFY(named >= expected);
      }
      fold(*b.snapshot);
      if (QTest::currentTestFailed()) return;
      if (!a.snapshot) continue;
      std::vector<DocumentSnapshot> foldedDocs;
      for (const auto& [path, doc] : folded) foldedDocs.push_back(doc);
      std::vector<DocumentSnapshot> fullDocs = a.snapshot->docs;
      std::sort(fullDocs.begin(), fullDocs.end(),
                [](const auto& x, const auto& y) { return x.path() < y.path(); });
      QCOMPARE(paths(foldedDocs), paths(fullDocs));
      for (std::size_t i = 0; i < fullDocs.size(); ++i) QVERIFY(foldedDocs[i] == fullDocs[i]);
    }
  }
  // A changes-only view started from the resume token of an earlier listen: folded onto the
  // copy of the state at that token, its changes give the documents, whether the service
  // resumes (only what changed since, removals of documents this view never delivered among
  // them, marked resumed) or sends the whole set again (a reset; not marked resumed, and
  // documents gone meanwhile are simply not sent). Its snapshots carry the newest token. A
  // stream cut off while it sent everything again leaves the view where it started: the next
  // stream that resumes from the same token folds onto the same copy.
  void resumedViewFoldsOntoTheCopyAtItsToken_data() {
    QTest::addColumn<bool>("serviceResumes");
    QTest::addColumn<bool>("resetCutOffBefore");
    QTest::newRow("the service resumes") << true << false;
    QTest::newRow("the service sends everything again") << false << false;
    QTest::newRow("the service begins to send everything again, is cut off, then resumes")
        << true << true;
  }
  void resumedViewFoldsOntoTheCopyAtItsToken() {
    QFETCH(bool, serviceResumes);
    QFETCH(bool, resetCutOffBefore);
    std::shared_ptr<Firestore> db =
        createGrpcFirestore(FirestoreSettings::forProject(QStringLiteral("demo-vantrel"), {}));
    const Query query = db->collection(kCollection);
    // The copy at the token: d0..d9. Since then d1 changed, d2 was removed, d10 was added.
    std::map<QString, std::pair<int, std::int64_t>> truth;
    for (int i = 0; i < 10; ++i) truth[QStringLiteral("d%1").arg(i)] = {i, 1};
    std::set<QString> folded;
    for (const auto& [id, value] : truth) folded.insert(kCollection + QStringLiteral("/") + id);
    truth[QStringLiteral("d1")] = {100, 2};
    truth.erase(QStringLiteral("d2"));
    truth[QStringLiteral("d10")] = {10, 2};

    ListenView view(query, ListenView::Delivery::changesOnly, "token-1");
    view.beginStream();
    v1::ListenResponse added = target(v1::TargetChange::ADD, false);
    (void)view.apply(added, kNames);
    if (resetCutOffBefore) {
      (void)view.apply(target(v1::TargetChange::RESET, false), kNames);
      (void)view.apply(change(QStringLiteral("d0"), 0, 1), kNames);
      (void)view.apply(change(QStringLiteral("d1"), 100, 2), kNames);
      view.beginStream();
      (void)view.apply(added, kNames);
    }
    if (serviceResumes) {
      (void)view.apply(change(QStringLiteral("d1"), 100, 2), kNames);
      (void)view.apply(removal(QStringLiteral("d2")), kNames);
      (void)view.apply(change(QStringLiteral("d10"), 10, 2), kNames);
    } else {
      (void)view.apply(target(v1::TargetChange::RESET, false), kNames);
      for (const auto& [id, value] : truth)
        (void)view.apply(change(id, value.first, value.second), kNames);
    }
    v1::ListenResponse current = target(v1::TargetChange::CURRENT, false);
    current.mutable_target_change()->set_resume_token("token-2");
    (void)view.apply(current, kNames);
    const auto outcome = view.apply(target(v1::TargetChange::NO_CHANGE, true), kNames);
    QVERIFY(outcome.snapshot);
    QCOMPARE(outcome.snapshot->resumed, serviceResumes);
    QCOMPARE(outcome.snapshot->resumeToken, std::string("token-2"));
    if (!serviceResumes) folded.clear();
    for (const DocumentChange& c : outcome.snapshot->changes) {
      if (c.type == DocumentChange::Type::removed) {
        QVERIFY(folded.erase(c.document.path()) == 1);
      } else {
        folded.insert(c.document.path());
      }
    }
    std::set<QString> expected;
    for (const auto& [id, value] : truth) expected.insert(kCollection + QStringLiteral("/") + id);
    QCOMPARE(folded, expected);

    // A later removal of a document of the copy is reported too.
    (void)view.apply(removal(QStringLiteral("d5")), kNames);
    const auto later = view.apply(target(v1::TargetChange::NO_CHANGE, true), kNames);
    QVERIFY(later.snapshot);
    QCOMPARE(later.snapshot->changes.size(), std::size_t(1));
    QCOMPARE(later.snapshot->changes.front().type, DocumentChange::Type::removed);
  }
};

QTEST_GUILESS_MAIN(ListenViewTest)
#include "listen_view_test.moc"
