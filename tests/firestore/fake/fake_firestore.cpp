/*
 * An in-process Firestore server for tests, speaking the real gRPC protocol on a local port.
 * Commits and injected changes update one ordered map of documents under a single lock, raise the
 * version and, still under that lock, pass the change to the open Listen streams. Reads and
 * aggregations evaluate the same map with the client library's own query code. Tests arm faults
 * such as delays, refusals and dropped streams beforehand, and the next matching call uses them
 * up. A stream's resume token is just the store version, so a reconnecting client gets what
 * changed since.
 */
#include "tests/firestore/fake/fake_firestore.h"

#include "platform/errors/error.h"
#include "platform/firebase/firestore/collection_reference.h"
#include "platform/firebase/firestore/document_snapshot.h"
#include "platform/firebase/firestore/field_path.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "platform/firebase/firestore/proto_convert.h"
#include "platform/firebase/firestore/query.h"

#include "google/firestore/v1/firestore.grpc.pb.h"

#include <grpcpp/grpcpp.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace vt::test {

namespace v1 = google::firestore::v1;
using firestore::DocumentSnapshot;
using firestore::FieldPath;
using firestore::Query;
using firestore::Timestamp;
using firestore::Value;
using firestore::ValueMap;
namespace proto = firestore::proto;

namespace {

// A deleted document keeps its entry with `exists` false. Its version then still tells a resuming
// stream that something happened to that path since its token.
struct StoredDoc {
  ValueMap fields;
  Timestamp createTime;
  Timestamp updateTime;
  bool exists = false;
  // The store version of the last change to this document, compared with resume tokens.
  std::uint64_t version = 0;
};

// Holds either a query or a set of document paths; `query` being empty marks the second kind.
struct Target {
  int id = 0;
  std::optional<Query> query;   // a query target
  std::set<QString> documents;  // a documents target
  std::set<QString> sent;       // what the client holds
};

// Writes the version as 8 bytes, highest first: 258 becomes six zero bytes, then 1 and 2. The
// length is fixed, so even version 0 gives a non-empty token, which matters because addTarget()
// takes an empty one to mean "no resume".
std::string tokenFor(std::uint64_t version) {
  std::string token(8, '\0');
  for (int i = 7; i >= 0; --i) {
    token[static_cast<std::size_t>(i)] = static_cast<char>(version & 0xff);
    version >>= 8;
  }
  return token;
}

// The inverse of tokenFor(): 0x01, 0x02 at the end give 1 * 256 + 2 = 258. Without the cast to
// unsigned char, a byte of 0x80 or more could be sign-extended and set all the higher bits. An
// empty token gives 0.
std::uint64_t versionOf(const std::string& token) {
  std::uint64_t version = 0;
  for (const char c : token) version = (version << 8) | static_cast<unsigned char>(c);
  return version;
}

// "users/u" has one slash and so 2 segments; an empty path has 0. Document paths have an even
// count, collection paths an odd one.
int segmentCount(const QString& path) {
  return path.isEmpty() ? 0 : static_cast<int>(path.count(QLatin1Char('/'))) + 1;
}

// Direct children only. For "users", "users/u" passes (2 == 1 + 1) and "users/u/plans/p" does not
// (4 segments). The added slash keeps "users2/x" out.
bool isInCollection(const QString& docPath, const QString& collectionPath) {
  return docPath.startsWith(collectionPath + QLatin1Char('/')) &&
         segmentCount(docPath) == segmentCount(collectionPath) + 1;
}

// Walks to the parent map, making maps on the way and replacing any value there that is not a map:
// setting a.b on {a: 5} gives {a: {b: value}}. The path must have at least one segment.
void setAt(ValueMap& map, const FieldPath& path, const Value& value) {
  ValueMap* current = &map;
  const auto& segments = path.segments();
  for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
    Value& next = (*current)[segments[i]];
    if (!next.isMap()) next = Value(ValueMap());
    current = &next.asMap();
  }
  (*current)[segments.back()] = value;
}

// Unlike setAt() it creates nothing: when a parent is absent or not a map, there is nothing to
// remove. A parent map left empty stays in place.
void removeAt(ValueMap& map, const FieldPath& path) {
  ValueMap* current = &map;
  const auto& segments = path.segments();
  for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
    const auto it = current->find(segments[i]);
    if (it == current->end() || !it->second.isMap()) return;
    current = &it->second.asMap();
  }
  current->erase(segments.back());
}

// Operators outside this list come back as nullopt, which parseQuery() passes on and the callers
// answer with UNIMPLEMENTED.
std::optional<Query::Op> opFromProto(v1::StructuredQuery_FieldFilter_Operator op) {
  switch (op) {
    case v1::StructuredQuery_FieldFilter_Operator_EQUAL:
      return Query::Op::equal;
    case v1::StructuredQuery_FieldFilter_Operator_LESS_THAN:
      return Query::Op::lessThan;
    case v1::StructuredQuery_FieldFilter_Operator_LESS_THAN_OR_EQUAL:
      return Query::Op::lessThanOrEqual;
    case v1::StructuredQuery_FieldFilter_Operator_GREATER_THAN:
      return Query::Op::greaterThan;
    case v1::StructuredQuery_FieldFilter_Operator_GREATER_THAN_OR_EQUAL:
      return Query::Op::greaterThanOrEqual;
    default:
      return std::nullopt;
  }
}

// The header value is a view without a terminating zero, so it is copied by its length. A call
// without the header gives an empty string.
std::string authorizationOf(const std::multimap<grpc::string_ref, grpc::string_ref>& metadata) {
  const auto it = metadata.find("authorization");
  if (it == metadata.end()) return {};
  return std::string(it->second.data(), it->second.size());
}

}  // namespace

// The data shared by the service calls, the Listen streams and the test's own thread. Everything
// but the atomics is guarded by `mutex`, and the helpers marked "Locked" expect the caller to hold
// it.
struct FakeFirestore::State {
  // Recursive: gRPC may run a reactor callback inline from a call made with this lock held.
  mutable std::recursive_mutex mutex;
  proto::DatabaseNames names;
  // The order by path matters: forEachIn() finds a collection as one contiguous range of it.
  std::map<QString, StoredDoc> docs;
  // Goes up by one for each successful commit and each injected change, and is what resume tokens
  // carry.
  std::uint64_t version = 0;
  // The newest time handed out, which nextTime() must go beyond and global snapshots report.
  Timestamp lastTime;
  std::optional<grpc::Status> failNextWrite;
  // Commits writing this document fail with the status, `times` more times (-1: always).
  struct Refusal {
    QString path;
    grpc::Status status;
    int times = 0;
  };
  std::optional<Refusal> refuseWritesTo;
  int refusedWrites = 0;
  std::optional<grpc::Status> failNextRead;
  int delayNextMs = 0;
  int answerNextWriteLateMs = 0;
  // This flag and the next two are atomic because delay() polls them without the lock; a waiting
  // call that held it would block every other one.
  std::atomic<bool> answerNever{false};
  std::atomic<bool> answerNoBatch{false};
  std::atomic<bool> ending{false};
  // Taken up by the next target that comes with a resume token, then cleared.
  bool existenceFilterOnResume = false;
  // The complete header value, including "Bearer ". While unset, any authorization that has not
  // expired passes, also none.
  std::optional<std::string> requiredAuthorization;
  std::set<std::string> expiredAuthorizations;
  // Plain pointers, valid while the mutex is held: a reactor takes itself out of the set under
  // this lock before it deletes itself.
  std::set<ListenReactor*> listeners;
  int listenOpened = 0;
  int listenDocumentsSent = 0;
  int documentsRead = 0;
  int countsAnswered = 0;
  std::vector<std::string> resumeTokens;
  QStringList authorizations;
  std::vector<std::vector<RecordedWrite>> commits;

  explicit State(const QString& projectId) : names(projectId, QStringLiteral("(default)")) {}

  // Records the request's authorization and checks it. Locked.
  grpc::Status admit(const std::string& authorization) {
    // Recorded before the checks, so refused calls show up too, and calls without a header as an
    // empty string.
    authorizations << QString::fromStdString(authorization);
    if (requiredAuthorization && authorization != *requiredAuthorization) {
      return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "Missing or invalid ID token");
    }
    if (expiredAuthorizations.count(authorization)) {
      return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "ID token expired");
    }
    return grpc::Status::OK;
  }

  // admit() for a read, which also takes an injected read failure. Locked.
  grpc::Status admitRead(const std::string& authorization) {
    // The authorization goes first: a read refused for its token leaves the injected failure armed
    // for the next one.
    const grpc::Status admitted = admit(authorization);
    if (!admitted.ok() || !failNextRead) return admitted;
    return *std::exchange(failNextRead, std::nullopt);
  }

  // Takes the lock by itself and only briefly, since delay() calls it before the request holds the
  // lock and then sleeps without it.
  int takeDelay() {
    const std::lock_guard lock(mutex);
    return std::exchange(delayNextMs, 0);
  }

  // Gives strictly rising times even when the clock stands still or goes back, by stepping 1000 ns
  // past the last one. With nanos at 999999500 the step makes 1000000500, which carries into the
  // next second as 500. Call it with the lock held.
  Timestamp nextTime() {
    Timestamp now = Timestamp::now();
    if (now <= lastTime) {
      now = lastTime;
      now.nanos += 1000;
      if (now.nanos >= 1000000000) {
        now.nanos -= 1000000000;
        ++now.seconds;
      }
    }
    lastTime = now;
    return now;
  }

  v1::Document toProto(const QString& path, const StoredDoc& doc) const {
    v1::Document out;
    out.set_name(names.name(path));
    proto::fieldsToProto(doc.fields, out.mutable_fields());
    *out.mutable_create_time() = proto::toProto(doc.createTime);
    *out.mutable_update_time() = proto::toProto(doc.updateTime);
    return out;
  }

  // The query of a StructuredQuery under `parent`; nullopt when it uses what the fake lacks.
  std::optional<Query> parseQuery(const std::string& parent, const v1::StructuredQuery& sq) const {
    // One collection directly under the parent; queries across all collections of the same id are
    // turned down.
    if (sq.from_size() != 1 || sq.from(0).all_descendants()) return std::nullopt;
    // Empty when the parent is the database root, in which case the collection id alone is the
    // path.
    const QString parentPath = names.relative(parent);
    const QString collectionId = QString::fromStdString(sq.from(0).collection_id());
    const QString path =
        parentPath.isEmpty() ? collectionId : parentPath + QLatin1Char('/') + collectionId;
    // No client is attached: the query serves only to test and order documents here, not to be
    // sent.
    Query query = firestore::CollectionReference(nullptr, path);
    // Points into `sq`, which outlives this call's use of it. A single filter and an AND of
    // filters end up in the same list.
    std::vector<const v1::StructuredQuery_FieldFilter*> filters;
    if (sq.has_where()) {
      if (sq.where().has_field_filter()) {
        filters.push_back(&sq.where().field_filter());
      } else if (sq.where().has_composite_filter() &&
                 sq.where().composite_filter().op() ==
                     v1::StructuredQuery_CompositeFilter_Operator_AND) {
        for (const auto& f : sq.where().composite_filter().filters()) {
          // Filters may be combined one level deep; a nested composite filter makes the whole
          // query unsupported.
          if (!f.has_field_filter()) return std::nullopt;
          filters.push_back(&f.field_filter());
        }
      } else {
        return std::nullopt;
      }
    }
    for (const auto* f : filters) {
      const auto op = opFromProto(f->op());
      if (!op) return std::nullopt;
      query = query.where(FieldPath::fromCanonical(f->field().field_path()), *op,
                          proto::fromProto(f->value()));
    }
    for (const auto& o : sq.order_by()) {
      query = query.orderBy(FieldPath::fromCanonical(o.field().field_path()),
                            o.direction() == v1::StructuredQuery_Direction_DESCENDING
                                ? Query::Direction::descending
                                : Query::Direction::ascending);
    }
    // Without a limit, limitCount() stays empty, and that decides how notify() follows the query.
    if (sq.has_limit()) query = query.limit(sq.limit().value());
    return query;
  }

  // Calls `fn(path, doc)` for each stored entry (existing or not) of the collection at
  // `collectionPath`, in path order: the collection's own range of the ordered paths. Locked.
  template <typename Fn>
  void forEachIn(const QString& collectionPath, Fn fn) const {
    // The slash ends the collection's name, so the range for "users" starts at "users/" and
    // doesn't take in "users2/x".
    const QString prefix = collectionPath + QLatin1Char('/');
    const int depth = segmentCount(collectionPath) + 1;
    for (auto it = docs.lower_bound(prefix); it != docs.end() && it->first.startsWith(prefix);
         ++it) {
      // The range also holds documents of nested collections, such as "users/u/plans/p" under
      // "users"; their greater depth leaves them out.
      if (segmentCount(it->first) == depth) fn(it->first, it->second);
    }
  }

  // Whether the stored document is among the query's results, leaving the limit aside. A query
  // without filters and orderings holds every document of its collection, read without a copy
  // of its fields. Locked.
  static bool matches(const Query& query, const QString& path, const StoredDoc& doc) {
    // Deleted entries stay in the map, so they have to be ruled out before the query is looked at.
    if (!doc.exists) return false;
    if (query.filters().empty() && query.orders().empty()) return true;
    return query.matches(DocumentSnapshot(path, doc.fields, doc.createTime, doc.updateTime));
  }

  // The query's results now, in order. Locked.
  std::vector<DocumentSnapshot> run(const Query& query) const {
    std::vector<DocumentSnapshot> results;
    forEachIn(query.collectionPath(), [&](const QString& path, const StoredDoc& doc) {
      if (!matches(query, path, doc)) return;
      results.emplace_back(path, doc.fields, doc.createTime, doc.updateTime);
    });
    // The documents arrive in path order and the sort is stable, so those the query ranks as equal
    // stay in that order.
    std::stable_sort(results.begin(), results.end(),
                     [&query](const DocumentSnapshot& a, const DocumentSnapshot& b) {
                       return query.compare(a, b) < 0;
                     });
    // Cut only after sorting, since the order decides which documents fall within the limit.
    if (query.limitCount() && results.size() > static_cast<std::size_t>(*query.limitCount())) {
      results.resize(static_cast<std::size_t>(*query.limitCount()));
    }
    return results;
  }

  // How many documents the query's results hold now, counted in the collection's own range of
  // paths without copying or ordering them, as the service's count aggregation does: a count
  // must not hold the lock (and so every other call) for as long as a full read. Locked.
  std::size_t count(const Query& query) const {
    std::size_t n = 0;
    forEachIn(query.collectionPath(), [&](const QString& path, const StoredDoc& doc) {
      if (matches(query, path, doc)) ++n;
    });
    // The order doesn't matter for a number: 7 matches under a limit of 5 count as 5, whichever
    // they are.
    if (query.limitCount()) n = std::min(n, static_cast<std::size_t>(*query.limitCount()));
    return n;
  }

  // The paths a target holds now. Locked.
  std::set<QString> members(const Target& target) const {
    std::set<QString> out;
    if (target.query && target.query->limitCount()) {
      // With a limit the order decides who is in, so the full sorted run is needed.
      for (const DocumentSnapshot& doc : run(*target.query)) out.insert(doc.path());
    } else if (target.query) {
      // Without a limit the results are every matching document; no order decides which.
      forEachIn(target.query->collectionPath(), [&](const QString& path, const StoredDoc& doc) {
        // Paths arrive in ascending order, so the hint at the end makes each insertion cheap.
        if (matches(*target.query, path, doc)) out.insert(out.end(), path);
      });
    } else {
      for (const QString& path : target.documents) {
        const auto it = docs.find(path);
        // A document target may name paths that were never written or have been deleted; these are
        // not members.
        if (it != docs.end() && it->second.exists) out.insert(path);
      }
    }
    return out;
  }

  // Asks only about the path, not about filters: a document that no longer matches must still be
  // looked at, so that its removal can be sent.
  bool concerns(const Target& target, const QString& path) const {
    return target.query ? isInCollection(path, target.query->collectionPath())
                        : target.documents.contains(path);
  }

  void addTarget(ListenReactor* listener, const v1::Target& wanted);
  void removeTarget(ListenReactor* listener, int targetId);
  void notify(const std::set<QString>& changed);
  void sendRemoval(ListenReactor* listener, const Target& target, const QString& path);
  void sendDocument(ListenReactor* listener, const Target& target, const QString& path);
  void sendGlobalSnapshot(ListenReactor* listener);
  grpc::Status commit(const v1::CommitRequest& request, v1::CommitResponse* response);
};

// One Listen stream. Writes are queued and sent one at a time; end() finishes the stream
// after the write in flight.
class FakeFirestore::ListenReactor final
    : public grpc::ServerBidiReactor<v1::ListenRequest, v1::ListenResponse> {
 public:
  ListenReactor(State* state, std::string authorization)
      : authorization(std::move(authorization)), state_(state) {}

  // Fixed when the stream opens; requireToken() and expireTokensSeenSoFar() use it to find the
  // streams to end.
  const std::string authorization;
  // Guarded by the state's mutex.
  std::vector<Target> targets;

  // A refused stream is finished without reading a request. Otherwise this starts the first read,
  // and each OnReadDone() starts the next.
  void begin(const grpc::Status& admitted) {
    if (!admitted.ok()) {
      end(admitted);
      return;
    }
    StartRead(&request_);
  }

  // False once the stream is ending.
  bool send(v1::ListenResponse response) {
    // Callers usually hold the state's mutex already; this one protects the queue against gRPC's
    // own callbacks.
    const std::lock_guard lock(mutex_);
    if (finish_) return false;
    // gRPC reads the message until the write is done, so it must stay where it is. Appending to a
    // deque doesn't move the elements already in it.
    queue_.push_back(std::move(response));
    pump();
    return true;
  }

  void end(const grpc::Status& status) {
    const std::lock_guard lock(mutex_);
    // The first status wins, so a later OnCancel() or end of reading can't replace an injected
    // one.
    if (finish_) return;
    // From here send() refuses new messages. The loop below drops those still waiting but keeps
    // the front one while it is being written, because gRPC is still using it.
    finish_ = status;
    while (queue_.size() > (writing_ ? 1U : 0U)) queue_.pop_back();
    pump();
  }

  void OnReadDone(bool ok) override {
    // No further request will come, for instance because the client closed its side, so the stream
    // ends normally.
    if (!ok) {
      end(grpc::Status::OK);
      return;
    }
    {
      // Held across the whole handling of the request, so no commit can slip in between a target's
      // first documents and its registration for changes.
      const std::lock_guard lock(state_->mutex);
      if (request_.has_add_target()) {
        state_->addTarget(this, request_.add_target());
      } else if (request_.target_change_case() == v1::ListenRequest::kRemoveTarget) {
        state_->removeTarget(this, request_.remove_target());
      }
    }
    // One request object serves all reads, and it is free again only now that the request has been
    // handled.
    request_.Clear();
    StartRead(&request_);
  }

  void OnWriteDone(bool ok) override {
    const std::lock_guard lock(mutex_);
    // The front is the message just written; it could not be released earlier.
    if (!queue_.empty()) queue_.pop_front();
    writing_ = false;
    // A failed write means the stream is broken and the rest can't be delivered. A status set
    // earlier by end() is kept.
    if (!ok) {
      queue_.clear();
      if (!finish_) finish_ = grpc::Status::CANCELLED;
    }
    pump();
  }

  void OnCancel() override { end(grpc::Status::CANCELLED); }

  // gRPC's last call on this object. It leaves the listener set under the lock, so nobody walking
  // the set meets a deleted reactor, and the lock is released before the delete. For a refused
  // stream, which never joined the set, the erase does nothing.
  void OnDone() override {
    {
      const std::lock_guard lock(state_->mutex);
      state_->listeners.erase(this);
    }
    delete this;
  }

 private:
  // The one place that starts a write or finishes the stream; callers hold mutex_. gRPC allows one
  // write at a time, so the next one starts from OnWriteDone(). Finish() waits until the queue is
  // empty, and `finished_` keeps it from being called twice.
  void pump() {
    if (writing_ || finished_) return;
    if (!queue_.empty()) {
      writing_ = true;
      StartWrite(&queue_.front());
    } else if (finish_) {
      finished_ = true;
      Finish(*finish_);
    }
  }

  State* state_;
  // Recursive for the same reason as the state's mutex: a write started in pump() may call back on
  // the same thread.
  std::recursive_mutex mutex_;
  v1::ListenRequest request_;
  std::deque<v1::ListenResponse> queue_;
  bool writing_ = false;
  bool finished_ = false;
  // Doubles as the "ending" mark: once it holds a status, no message is accepted.
  std::optional<grpc::Status> finish_;
};

// The path must be in the store, since at() throws otherwise; the callers pass paths they have
// just found there as members.
void FakeFirestore::State::sendDocument(ListenReactor* listener, const Target& target,
                                        const QString& path) {
  v1::ListenResponse response;
  auto* change = response.mutable_document_change();
  *change->mutable_document() = toProto(path, docs.at(path));
  change->add_target_ids(target.id);
  // Counts documents a stream accepted, not those offered to one that is already ending.
  if (listener->send(std::move(response))) ++listenDocumentsSent;
}

// Tells two cases apart: a document that is gone is sent as a delete, one that still exists but
// left the target's results as a remove.
void FakeFirestore::State::sendRemoval(ListenReactor* listener, const Target& target,
                                       const QString& path) {
  v1::ListenResponse response;
  const auto it = docs.find(path);
  if (it == docs.end() || !it->second.exists) {
    auto* deleted = response.mutable_document_delete();
    deleted->set_document(names.name(path));
    deleted->add_removed_target_ids(target.id);
  } else {
    auto* removed = response.mutable_document_remove();
    removed->set_document(names.name(path));
    removed->add_removed_target_ids(target.id);
  }
  listener->send(std::move(response));
}

// A change that names no target speaks for all targets of the stream: with its read time it tells
// the client that what was sent so far forms a consistent state it may show.
void FakeFirestore::State::sendGlobalSnapshot(ListenReactor* listener) {
  v1::ListenResponse response;
  auto* change = response.mutable_target_change();
  change->set_target_change_type(v1::TargetChange::NO_CHANGE);
  *change->mutable_read_time() = proto::toProto(lastTime);
  listener->send(std::move(response));
}

// Answers a new target in the order the protocol expects: ADD, the documents, CURRENT with a
// resume token, then a global snapshot. The caller holds the lock throughout, so the token matches
// exactly the documents sent.
void FakeFirestore::State::addTarget(ListenReactor* listener, const v1::Target& wanted) {
  Target target;
  target.id = wanted.target_id();
  if (wanted.has_query()) {
    target.query = parseQuery(wanted.query().parent(), wanted.query().structured_query());
    if (!target.query) {
      // An unsupported query ends the whole stream, so a test notices it instead of waiting for
      // documents.
      listener->end(grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "query not supported"));
      return;
    }
  } else {
    for (const std::string& name : wanted.documents().documents()) {
      target.documents.insert(names.relative(name));
    }
  }
  resumeTokens.push_back(wanted.resume_token());

  v1::ListenResponse added;
  added.mutable_target_change()->set_target_change_type(v1::TargetChange::ADD);
  added.mutable_target_change()->add_target_ids(target.id);
  listener->send(std::move(added));

  // Serves three purposes: it selects what is sent, gives the count for the existence filter and
  // becomes the baseline for later changes.
  std::set<QString> current = members(target);
  if (!wanted.resume_token().empty()) {
    const bool countOnly = std::exchange(existenceFilterOnResume, false);
    const std::uint64_t since = versionOf(wanted.resume_token());
    // Sends what changed after the token's version: with a token of 5, a document at version 5 is
    // skipped and one at 6 is sent. A changed document outside the results is reported as a
    // removal even if the client never had it, as the fake doesn't remember what an earlier stream
    // was sent.
    const auto resend = [&](const QString& path, const StoredDoc& doc) {
      if (doc.version <= since) return;
      if (current.contains(path)) {
        sendDocument(listener, target, path);
      } else if (!countOnly) {
        sendRemoval(listener, target, path);
      }
    };
    if (target.query) {
      // Also visits deleted entries, without which a resuming client would not hear of deletions.
      forEachIn(target.query->collectionPath(), resend);
    } else {
      for (const QString& path : target.documents) {
        if (const auto it = docs.find(path); it != docs.end()) resend(path, it->second);
      }
    }
    if (countOnly) {
      // The count is that of the true results. A client that still holds a deleted document has
      // one more and has to find out the difference by itself.
      v1::ListenResponse filter;
      filter.mutable_filter()->set_target_id(target.id);
      filter.mutable_filter()->set_count(static_cast<std::int32_t>(current.size()));
      listener->send(std::move(filter));
    }
  } else {
    for (const QString& path : current) sendDocument(listener, target, path);
  }
  // Moved only here, since `resend` and the filter above still read it.
  target.sent = std::move(current);

  v1::ListenResponse isCurrent;
  isCurrent.mutable_target_change()->set_target_change_type(v1::TargetChange::CURRENT);
  isCurrent.mutable_target_change()->add_target_ids(target.id);
  isCurrent.mutable_target_change()->set_resume_token(tokenFor(version));
  listener->send(std::move(isCurrent));
  sendGlobalSnapshot(listener);
  // Registered last, after the first answer is queued; from now on notify() includes this target.
  listener->targets.push_back(std::move(target));
}

// Confirms the removal even for an id the stream doesn't have.
void FakeFirestore::State::removeTarget(ListenReactor* listener, int targetId) {
  std::erase_if(listener->targets, [targetId](const Target& t) { return t.id == targetId; });
  v1::ListenResponse removed;
  removed.mutable_target_change()->set_target_change_type(v1::TargetChange::REMOVE);
  removed.mutable_target_change()->add_target_ids(targetId);
  listener->send(std::move(removed));
}

// Brings the open streams up to date after the store has changed. For each target it sends the
// documents that entered, changed or left, then a new resume token if there were any, and at the
// end one global snapshot per stream. The changes must already be in `docs` and `version` raised.
void FakeFirestore::State::notify(const std::set<QString>& changed) {
  for (ListenReactor* listener : listeners) {
    bool any = false;
    for (Target& target : listener->targets) {
      bool touched = false;
      if (target.query && !target.query->limitCount()) {
        // Without a limit only the changed documents can enter or leave the results.
        for (const QString& path : changed) {
          // Passes over changes in other collections without evaluating the query.
          if (!concerns(target, path)) continue;
          const auto it = docs.find(path);
          const bool member = it != docs.end() && matches(*target.query, path, it->second);
          // A member is sent again even when the client has it, because its path being in
          // `changed` means it was written.
          if (member) {
            sendDocument(listener, target, path);
            target.sent.insert(path);
            touched = true;
          } else if (target.sent.erase(path) != 0) {
            // Reached only if the client held the document, as erase() reports; one that never
            // matched causes no message.
            sendRemoval(listener, target, path);
            touched = true;
          }
        }
        if (touched) {
          // The token follows the documents it covers. Were it sent first, a stream cut in between
          // would resume past changes it never received.
          v1::ListenResponse token;
          token.mutable_target_change()->set_target_change_type(v1::TargetChange::NO_CHANGE);
          token.mutable_target_change()->add_target_ids(target.id);
          token.mutable_target_change()->set_resume_token(tokenFor(version));
          listener->send(std::move(token));
          any = true;
        }
        continue;
      }
      // Under a limit, a change can move documents that were not changed themselves: with a limit
      // of 2, deleting the first result brings in the third. So the results are computed anew and
      // compared with what the client holds.
      std::set<QString> current = members(target);
      for (const QString& path : target.sent) {
        if (!current.contains(path)) {
          sendRemoval(listener, target, path);
          touched = true;
        }
      }
      for (const QString& path : current) {
        // Sent when written by this change or new to the client; unchanged members it already has
        // are left out.
        if (changed.contains(path) || !target.sent.contains(path)) {
          sendDocument(listener, target, path);
          touched = true;
        }
      }
      target.sent = std::move(current);
      if (touched) {
        v1::ListenResponse token;
        token.mutable_target_change()->set_target_change_type(v1::TargetChange::NO_CHANGE);
        token.mutable_target_change()->add_target_ids(target.id);
        token.mutable_target_change()->set_resume_token(tokenFor(version));
        listener->send(std::move(token));
        any = true;
      }
    }
    // Sent once after all targets of the stream, so the client sees a commit touching several of
    // them as one step.
    if (any) sendGlobalSnapshot(listener);
  }
}

// Applies a request completely or not at all. The writes are carried out on copies in `work`, and
// an early return before the version is raised leaves the documents as they were. The injected
// failures come first and use up no commit time. Call it with the lock held.
grpc::Status FakeFirestore::State::commit(const v1::CommitRequest& request,
                                          v1::CommitResponse* response) {
  if (failNextWrite) {
    const grpc::Status status = *failNextWrite;
    failNextWrite.reset();
    return status;
  }
  // 0 means the refusals are used up. A negative count is never lowered, so it refuses for good.
  if (refuseWritesTo && refuseWritesTo->times != 0) {
    for (const v1::Write& write : request.writes()) {
      // A delete carries its name directly, an update inside its document.
      const std::string& name =
          write.operation_case() == v1::Write::kDelete ? write.delete_() : write.update().name();
      if (names.relative(name) != refuseWritesTo->path) continue;
      if (refuseWritesTo->times > 0) --refuseWritesTo->times;
      ++refusedWrites;
      return refuseWritesTo->status;
    }
  }
  std::map<QString, StoredDoc> work;
  // Copies a document on first use and returns the same copy afterwards, so a later write in the
  // request builds on an earlier one. Adding to a std::map leaves references to other entries
  // valid.
  auto current = [&](const QString& path) -> StoredDoc& {
    auto it = work.find(path);
    if (it != work.end()) return it->second;
    const auto stored = docs.find(path);
    return work.emplace(path, stored == docs.end() ? StoredDoc() : stored->second).first->second;
  };
  // One time for the whole request: all its documents and server timestamps share it.
  const Timestamp commitTime = nextTime();
  std::vector<RecordedWrite> recorded;
  for (const v1::Write& write : request.writes()) {
    if (write.has_current_document()) {
      return grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "preconditions not supported");
    }
    if (write.operation_case() == v1::Write::kDelete) {
      const QString path = names.relative(write.delete_());
      // Deleting a path that was never stored is no error; it leaves an entry marked as not
      // existing.
      StoredDoc& doc = current(path);
      doc.exists = false;
      doc.fields.clear();
      recorded.push_back(RecordedWrite{path, false, {}, {}, {}});
      continue;
    }
    if (!write.has_update()) {
      return grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "write kind not supported");
    }
    const QString path = names.relative(write.update().name());
    // A document path alternates collection and id, so its number of segments is even and not 0.
    if (path.isEmpty() || segmentCount(path) % 2 != 0) {
      return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "not a document name");
    }
    RecordedWrite record{
        path, write.has_update_mask(), {}, {}, proto::fieldsFromProto(write.update().fields())};
    StoredDoc& doc = current(path);
    // Stays empty for a write without a mask, which therefore replaces the whole document.
    ValueMap fields;
    if (write.has_update_mask()) {
      if (doc.exists) fields = doc.fields;
      // A masked path is set if the update has a value for it and removed if not. On {a: 0, b: 2,
      // c: 3}, the mask a, b with the update {a: 1} gives {a: 1, c: 3}: b is removed and c, which
      // is not in the mask, stays.
      for (const std::string& canonical : write.update_mask().field_paths()) {
        record.mask.push_back(canonical);
        const FieldPath fieldPath = FieldPath::fromCanonical(canonical);
        if (const Value* value = firestore::findField(record.fields, fieldPath)) {
          setAt(fields, fieldPath, *value);
        } else {
          removeAt(fields, fieldPath);
        }
      }
    } else {
      fields = record.fields;
    }
    // Runs after the plain fields, so a server timestamp wins over a value written to the same
    // path.
    for (const auto& transform : write.update_transforms()) {
      if (transform.set_to_server_value() != v1::DocumentTransform_FieldTransform::REQUEST_TIME) {
        return grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "transform not supported");
      }
      record.serverTimestamps.push_back(transform.field_path());
      setAt(fields, FieldPath::fromCanonical(transform.field_path()), Value(commitTime));
    }
    // Kept across updates; a document written again after its deletion counts as newly created.
    if (!doc.exists) doc.createTime = commitTime;
    doc.exists = true;
    doc.fields = std::move(fields);
    recorded.push_back(std::move(record));
  }
  // Raised only now that every write has passed, so a refused request leaves no gap. All documents
  // of the commit get the same version.
  ++version;
  std::set<QString> changed;
  for (auto& [path, doc] : work) {
    doc.version = version;
    doc.updateTime = commitTime;
    docs[path] = doc;
    changed.insert(path);
  }
  // One result per write, also when several writes touch the same document.
  for (int i = 0; i < request.writes_size(); ++i) {
    *response->add_write_results()->mutable_update_time() = proto::toProto(commitTime);
  }
  *response->mutable_commit_time() = proto::toProto(commitTime);
  commits.push_back(std::move(recorded));
  // Comes after the documents are stored, because it reads them from `docs`, and still under the
  // lock, so streams see commits in the order they were applied.
  notify(changed);
  return grpc::Status::OK;
}

// Unary calls use gRPC's blocking handlers, each on its own thread, which may therefore sleep for
// an injected delay. Listen uses the callback interface, so open streams occupy no thread.
class FakeFirestore::Service final
    : public v1::Firestore::WithCallbackMethod_Listen<v1::Firestore::Service> {
 public:
  explicit Service(State* state) : state_(state) {}

  grpc::Status Commit(grpc::ServerContext* context, const v1::CommitRequest* request,
                      v1::CommitResponse* response) override {
    // Waits before taking the lock, so other calls go on meanwhile. More than one write makes the
    // request a batch for answerNoBatch().
    if (!delay(context, request->writes_size() > 1)) return grpc::Status::CANCELLED;
    grpc::Status status;
    int late = 0;
    {
      const std::lock_guard lock(state_->mutex);
      const grpc::Status admitted = state_->admit(authorizationOf(context->client_metadata()));
      if (!admitted.ok()) return admitted;
      status = state_->commit(*request, response);
      late = std::exchange(state_->answerNextWriteLateMs, 0);
    }
    // The write is already applied and announced to the streams, and the lock is free. The client
    // can thus see its change on a stream before the commit is answered.
    if (late > 0) std::this_thread::sleep_for(std::chrono::milliseconds(late));
    return status;
  }

  grpc::Status GetDocument(grpc::ServerContext* context, const v1::GetDocumentRequest* request,
                           v1::Document* response) override {
    if (!delay(context)) return grpc::Status::CANCELLED;
    const std::lock_guard lock(state_->mutex);
    const grpc::Status admitted = state_->admitRead(authorizationOf(context->client_metadata()));
    if (!admitted.ok()) return admitted;
    const QString path = state_->names.relative(request->name());
    const auto it = state_->docs.find(path);
    if (it == state_->docs.end() || !it->second.exists) {
      return grpc::Status(grpc::StatusCode::NOT_FOUND,
                          "Document \"" + request->name() + "\" not found");
    }
    *response = state_->toProto(path, it->second);
    // Only documents that were found count as read.
    ++state_->documentsRead;
    return grpc::Status::OK;
  }

  grpc::Status RunAggregationQuery(
      grpc::ServerContext* context, const v1::RunAggregationQueryRequest* request,
      grpc::ServerWriter<v1::RunAggregationQueryResponse>* writer) override {
    if (!delay(context)) return grpc::Status::CANCELLED;
    v1::RunAggregationQueryResponse response;
    {
      const std::lock_guard lock(state_->mutex);
      const grpc::Status admitted = state_->admitRead(authorizationOf(context->client_metadata()));
      if (!admitted.ok()) return admitted;
      const v1::StructuredAggregationQuery& aq = request->structured_aggregation_query();
      const auto query = state_->parseQuery(request->parent(), aq.structured_query());
      // Exactly one aggregation, and it must be a count.
      if (!query || aq.aggregations_size() != 1 || !aq.aggregations(0).has_count()) {
        return grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "aggregation not supported");
      }
      ++state_->countsAnswered;
      auto& fields = *response.mutable_result()->mutable_aggregate_fields();
      // The result goes under the alias the client chose, which is where it looks for it.
      fields[aq.aggregations(0).alias()].set_integer_value(
          static_cast<std::int64_t>(state_->count(*query)));
      *response.mutable_read_time() = proto::toProto(Timestamp::now());
    }
    writer->Write(response);
    return grpc::Status::OK;
  }

  grpc::Status RunQuery(grpc::ServerContext* context, const v1::RunQueryRequest* request,
                        grpc::ServerWriter<v1::RunQueryResponse>* writer) override {
    if (!delay(context)) return grpc::Status::CANCELLED;
    // Collected under the lock and written after it is released, so a slow client doesn't hold up
    // the other calls.
    std::vector<v1::RunQueryResponse> responses;
    {
      const std::lock_guard lock(state_->mutex);
      const grpc::Status admitted = state_->admitRead(authorizationOf(context->client_metadata()));
      if (!admitted.ok()) return admitted;
      const auto query = state_->parseQuery(request->parent(), request->structured_query());
      if (!query) return grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "query not supported");
      for (const DocumentSnapshot& doc : state_->run(*query)) {
        v1::RunQueryResponse response;
        *response.mutable_document() = state_->toProto(doc.path(), state_->docs.at(doc.path()));
        *response.mutable_read_time() = proto::toProto(Timestamp::now());
        responses.push_back(std::move(response));
        ++state_->documentsRead;
      }
    }
    // An empty result still gets one response, with a read time and no document.
    if (responses.empty()) {
      v1::RunQueryResponse response;
      *response.mutable_read_time() = proto::toProto(Timestamp::now());
      responses.push_back(std::move(response));
    }
    for (const auto& response : responses) writer->Write(response);
    return grpc::Status::OK;
  }

  grpc::ServerBidiReactor<v1::ListenRequest, v1::ListenResponse>* Listen(
      grpc::CallbackServerContext* context) override {
    const std::lock_guard lock(state_->mutex);
    const std::string authorization = authorizationOf(context->client_metadata());
    // Owned by no one here: the reactor deletes itself in OnDone(), which also follows for a
    // refused stream.
    auto* reactor = new ListenReactor(state_, authorization);
    const grpc::Status admitted = state_->admit(authorization);
    // Refused streams are neither counted as opened nor told about changes.
    if (admitted.ok()) {
      state_->listeners.insert(reactor);
      ++state_->listenOpened;
    }
    // Comes after the set insertion, because reading may start to call back at once.
    reactor->begin(admitted);
    return reactor;
  }

 private:
  // Waits out an injected delay, and while calls are never answered, until the caller gives
  // up. False when the call is not to be answered.
  bool delay(grpc::ServerContext* context, bool batch = false) {
    // The injected delay is used up by the first call that gets here, whichever kind it is.
    const int ms = state_->takeDelay();
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    if (!state_->answerNever && !(batch && state_->answerNoBatch)) return true;
    // Polls because both signs come from outside: the caller cancelling or running out of time, or
    // the fake shutting down. Without the check of `ending`, the destructor would wait for a call
    // nobody cancels.
    while (!context->IsCancelled() && !state_->ending) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  State* state_;
};

FakeFirestore::FakeFirestore(QString projectId)
    : state_(std::make_unique<State>(projectId)),
      service_(std::make_unique<Service>(state_.get())) {
  grpc::ServerBuilder builder;
  // Port 0 lets the system pick a free one, so fakes can run side by side. The chosen port is
  // stored in port_ when the server starts.
  builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port_);
  builder.RegisterService(service_.get());
  server_ = builder.BuildAndStart();
  if (!server_ || port_ == 0) throw Error(std::string("fake Firestore could not start"));
}

// Releases the waiting calls first, then ends the streams, then stops the server; calls still
// running after 2 seconds are cancelled.
FakeFirestore::~FakeFirestore() {
  state_->ending = true;
  {
    const std::lock_guard lock(state_->mutex);
    for (ListenReactor* listener : state_->listeners) listener->end(grpc::Status::CANCELLED);
  }
  server_->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
  // State and service must outlive the last handler, so they may be destroyed only after this
  // returns.
  server_->Wait();
}

QString FakeFirestore::host() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

firestore::FirestoreSettings FakeFirestore::settings(firestore::IdTokenProvider idToken) const {
  firestore::FirestoreSettings settings;
  // Takes the second part of the database name: "projects/demo/databases/(default)" gives "demo".
  settings.projectId =
      QString::fromStdString(state_->names.database).section(QLatin1Char('/'), 1, 1);
  settings.host = host();
  settings.useTls = false;
  settings.idToken = std::move(idToken);
  // Short delays, from 50 to at most 400 ms, let a client whose stream was dropped reconnect
  // quickly within a test.
  settings.listenRetryInitialDelay = std::chrono::milliseconds(50);
  settings.listenRetryMaxDelay = std::chrono::milliseconds(400);
  return settings;
}

std::shared_ptr<firestore::Firestore> FakeFirestore::client(
    firestore::IdTokenProvider idToken) const {
  return firestore::createGrpcFirestore(settings(std::move(idToken)));
}

// Holds for one commit that passes the authorization check; setting it again replaces the one
// still pending.
void FakeFirestore::failNextWrite(int grpcCode, std::string message) {
  const std::lock_guard lock(state_->mutex);
  state_->failNextWrite = grpc::Status(static_cast<grpc::StatusCode>(grpcCode), message);
}

// Replaces an earlier refusal. A request is refused as a whole if any of its writes names the
// path, and refusedWrites() counts requests across all refusals set so far.
void FakeFirestore::refuseWritesTo(const QString& path, int times, int grpcCode,
                                   std::string message) {
  const std::lock_guard lock(state_->mutex);
  state_->refuseWritesTo =
      State::Refusal{path, grpc::Status(static_cast<grpc::StatusCode>(grpcCode), message), times};
}

int FakeFirestore::refusedWrites() const {
  const std::lock_guard lock(state_->mutex);
  return state_->refusedWrites;
}

void FakeFirestore::failNextRead(int grpcCode, std::string message) {
  const std::lock_guard lock(state_->mutex);
  state_->failNextRead = grpc::Status(static_cast<grpc::StatusCode>(grpcCode), message);
}

// Ends the streams open now; a client may open a new one at once, and that one is not affected.
void FakeFirestore::dropListenStreams(int grpcCode) {
  const std::lock_guard lock(state_->mutex);
  for (ListenReactor* listener : state_->listeners) {
    listener->end(grpc::Status(static_cast<grpc::StatusCode>(grpcCode), "injected stream drop"));
  }
}

// Applies to the next call other than Listen, before it is admitted or carried out.
void FakeFirestore::delayNext(int ms) {
  const std::lock_guard lock(state_->mutex);
  state_->delayNextMs = ms;
}

// Delays only the answer: the commit itself takes effect at once, unlike with delayNext().
void FakeFirestore::answerNextWriteLate(int ms) {
  const std::lock_guard lock(state_->mutex);
  state_->answerNextWriteLateMs = ms;
}

// Switching it off frees later calls only. Those already waiting stay until their caller gives up
// or the fake ends.
void FakeFirestore::answerNever(bool on) { state_->answerNever = on; }

// Holds back commits of more than one write, before they are applied; single writes and reads go
// through.
void FakeFirestore::answerNoBatch(bool on) { state_->answerNoBatch = on; }

void FakeFirestore::existenceFilterOnNextResume() {
  const std::lock_guard lock(state_->mutex);
  state_->existenceFilterOnResume = true;
}

// Takes the targets away while the streams stay open. With code 0 the removal carries no cause, as
// if the client had asked for it.
void FakeFirestore::removeListenTargets(int grpcCode, std::string message) {
  const std::lock_guard lock(state_->mutex);
  for (ListenReactor* listener : state_->listeners) {
    for (const Target& target : listener->targets) {
      v1::ListenResponse removed;
      auto* change = removed.mutable_target_change();
      change->set_target_change_type(v1::TargetChange::REMOVE);
      change->add_target_ids(target.id);
      if (grpcCode != 0) {
        change->mutable_cause()->set_code(grpcCode);
        change->mutable_cause()->set_message(message);
      }
      listener->send(std::move(removed));
    }
    // Without this, later commits would go on sending documents for targets the client was told
    // are gone.
    listener->targets.clear();
  }
}

// Sends one broken message per target, so a stream without targets gets none.
void FakeFirestore::sendUnreadableListenResponses() {
  const std::lock_guard lock(state_->mutex);
  for (ListenReactor* listener : state_->listeners) {
    for (const Target& target : listener->targets) {
      v1::ListenResponse unreadable;
      auto* change = unreadable.mutable_document_change();
      // Serialized as it is; a proto3 string that is not UTF-8 fails to parse.
      std::string name = state_->names.name(QStringLiteral("users/u"));
      name += '\xff';
      change->mutable_document()->set_name(name);
      change->add_target_ids(target.id);
      listener->send(std::move(unreadable));
    }
  }
}

// From now on only this token passes. Streams opened with another one, or with none, are ended as
// if their token had run out.
void FakeFirestore::requireToken(const QString& token) {
  const std::lock_guard lock(state_->mutex);
  state_->requiredAuthorization = "Bearer " + token.toStdString();
  for (ListenReactor* listener : state_->listeners) {
    if (listener->authorization != *state_->requiredAuthorization) {
      listener->end(grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "ID token expired"));
    }
  }
}

// Marks every token recorded so far, including those of refused calls, and ends the streams that
// use one. A token not seen before still passes.
void FakeFirestore::expireTokensSeenSoFar() {
  const std::lock_guard lock(state_->mutex);
  for (const QString& authorization : state_->authorizations) {
    // An empty entry stands for a call without authorization, and those keep working.
    if (!authorization.isEmpty()) state_->expiredAuthorizations.insert(authorization.toStdString());
  }
  for (ListenReactor* listener : state_->listeners) {
    if (state_->expiredAuthorizations.count(listener->authorization)) {
      listener->end(grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "ID token expired"));
    }
  }
}

// Puts a change in as if another client had made it: it passes by the injected failures and
// doesn't show up in commits(). `fields` replaces the whole document.
void FakeFirestore::deliverChange(const QString& path, ValueMap fields) {
  const std::lock_guard lock(state_->mutex);
  StoredDoc& doc = state_->docs[path];
  const Timestamp now = state_->nextTime();
  if (!doc.exists) doc.createTime = now;
  doc.exists = true;
  doc.fields = std::move(fields);
  doc.updateTime = now;
  // Raised before notify(), because the tokens sent there must cover this change.
  doc.version = ++state_->version;
  state_->notify({path});
}

void FakeFirestore::deliverRemoval(const QString& path) {
  const std::lock_guard lock(state_->mutex);
  // Creates an entry for an unknown path too, so a removal can be delivered for a document that
  // was never stored.
  StoredDoc& doc = state_->docs[path];
  doc.exists = false;
  doc.fields.clear();
  doc.updateTime = state_->nextTime();
  doc.version = ++state_->version;
  state_->notify({path});
}

// Gives nullopt for deleted entries as well as for unknown paths.
std::optional<ValueMap> FakeFirestore::document(const QString& path) const {
  const std::lock_guard lock(state_->mutex);
  const auto it = state_->docs.find(path);
  if (it == state_->docs.end() || !it->second.exists) return std::nullopt;
  return it->second.fields;
}

// Returns a copy, so the caller can look through it while further commits arrive. Refused requests
// are not in it.
std::vector<std::vector<RecordedWrite>> FakeFirestore::commits() const {
  const std::lock_guard lock(state_->mutex);
  return state_->commits;
}

int FakeFirestore::listenStreamsOpened() const {
  const std::lock_guard lock(state_->mutex);
  return state_->listenOpened;
}

// A stream counts until gRPC reports it done, so the number may fall a little after the stream was
// ended.
int FakeFirestore::openListenStreams() const {
  const std::lock_guard lock(state_->mutex);
  return static_cast<int>(state_->listeners.size());
}

// One entry for each supported target added, in order of arrival; an empty one means the client
// started afresh.
std::vector<std::string> FakeFirestore::receivedResumeTokens() const {
  const std::lock_guard lock(state_->mutex);
  return state_->resumeTokens;
}

QStringList FakeFirestore::authorizations() const {
  const std::lock_guard lock(state_->mutex);
  return state_->authorizations;
}

int FakeFirestore::listenDocumentsSent() const {
  const std::lock_guard lock(state_->mutex);
  return state_->listenDocumentsSent;
}

// Covers single reads and query results; counts and documents sent on streams are kept apart.
int FakeFirestore::documentsRead() const {
  const std::lock_guard lock(state_->mutex);
  return state_->documentsRead;
}

int FakeFirestore::countsAnswered() const {
  const std::lock_guard lock(state_->mutex);
  return state_->countsAnswered;
}

}  // namespace vt::test
