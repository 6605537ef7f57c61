// A remote edit in a listened collection: the cost of one consistent point of a live query over
// a collection of N block documents (10,000 and 100,000), when another device changed one of
// them. The view is fed the service's responses (the changed document, then the consistent
// point) built in memory, with no network: what is timed is the client's own work from the
// responses to the snapshot handed to the listener, and the snapshot's release.

#include "platform/firebase/firestore/grpc_firestore.h"
#include "platform/firebase/firestore/listen_view.h"
#include "platform/firebase/firestore/proto_convert.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdint>
#include <memory>
#include <string>

namespace {

namespace v1 = google::firestore::v1;
using namespace vt::firestore;

const proto::DatabaseNames& names() {
  static const proto::DatabaseNames n(QStringLiteral("demo-vantrel"), QStringLiteral("(default)"));
  return n;
}

const QString kCollection = QStringLiteral("users/u1/timeBlocks");

// A block document as the mirror writes it, at version `version`.
v1::ListenResponse blockChange(int index, std::int64_t version) {
  ValueMap fields;
  const std::int64_t start = 1'767'603'600'000 + std::int64_t(index) * 3'600'000;
  const QString id = QStringLiteral("b%1").arg(index, 6, 10, QLatin1Char('0'));
  fields.emplace("blockId", Value(id));
  fields.emplace("title", Value(QStringLiteral("Focus block %1 v%2").arg(index).arg(version)));
  fields.emplace("category", Value("impact_direct"));
  fields.emplace("priority", Value(1));
  fields.emplace("startAt", Value("2026-01-05T09:00:00.000Z"));
  fields.emplace("endAt", Value("2026-01-05T09:30:00.000Z"));
  fields.emplace("startAtMs", Value(start));
  fields.emplace("endAtMs", Value(start + 1'800'000));
  fields.emplace("status", Value("planned"));
  fields.emplace("createdAt", Value("2026-01-01T00:00:00.000Z"));
  fields.emplace("updatedAt", Value("2026-01-05T08:00:00.000Z"));
  v1::ListenResponse response;
  v1::DocumentChange* change = response.mutable_document_change();
  change->add_target_ids(ListenView::kTargetId);
  v1::Document* doc = change->mutable_document();
  doc->set_name(names().name(kCollection + QStringLiteral("/") + id));
  proto::fieldsToProto(fields, doc->mutable_fields());
  *doc->mutable_create_time() = proto::toProto(Timestamp{1'767'000'000, 0});
  *doc->mutable_update_time() = proto::toProto(Timestamp{1'767'000'000 + version, 0});
  return response;
}

v1::ListenResponse targetChange(v1::TargetChange::TargetChangeType type, bool global,
                                std::int64_t at) {
  v1::ListenResponse response;
  v1::TargetChange* change = response.mutable_target_change();
  change->set_target_change_type(type);
  if (!global) change->add_target_ids(ListenView::kTargetId);
  change->set_resume_token("token-" + std::to_string(at));
  *change->mutable_read_time() = proto::toProto(Timestamp{1'767'000'000 + at, 0});
  return response;
}

void BM_RemoteEdit_ConsistentPoint(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::shared_ptr<Firestore> db =
      createGrpcFirestore(FirestoreSettings::forProject(QStringLiteral("demo-vantrel"), {}));
  ListenView view(Query(db->collection(kCollection)));
  view.beginStream();
  (void)view.apply(targetChange(v1::TargetChange::ADD, false, 0), names());
  for (int i = 0; i < count; ++i) (void)view.apply(blockChange(i, 1), names());
  (void)view.apply(targetChange(v1::TargetChange::CURRENT, false, 1), names());
  if (!view.apply(targetChange(v1::TargetChange::NO_CHANGE, true, 1), names()).snapshot) {
    state.SkipWithError("no first snapshot");
    return;
  }

  std::int64_t version = 2;
  std::size_t delivered = 0;
  for (auto _ : state) {
    // Another device edits one block in the middle of the collection.
    const v1::ListenResponse edit = blockChange(count / 2 + int(version % 97), version);
    (void)view.apply(edit, names());
    ListenView::Outcome outcome =
        view.apply(targetChange(v1::TargetChange::NO_CHANGE, true, version), names());
    if (!outcome.snapshot || outcome.snapshot->changes.size() != 1) {
      state.SkipWithError("the edit was not delivered as one change");
      return;
    }
    delivered += outcome.snapshot->docs.size();
    benchmark::DoNotOptimize(outcome);
    ++version;
  }
  state.counters["docs"] = static_cast<double>(count);
  benchmark::DoNotOptimize(delivered);
}

BENCHMARK(BM_RemoteEdit_ConsistentPoint)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
