/*
 * Carries out the client's operations over gRPC. One-off operations build a request, suspend their
 * coroutine while gRPC works on its own threads, and continue on the UI thread to convert the
 * reply or throw its status. They share one retry for a refused token and one connection renewal
 * after a missed deadline. Live operations instead create a ListenSession that feeds a stream's
 * sink until it is stopped. Calls and streams hold the shared connection themselves, so they do
 * not depend on the client object staying alive.
 */
#include "platform/firebase/firestore/grpc_firestore.h"

#include "platform/async/thread_check.h"
#include "platform/async/ui_thread.h"
#include "platform/firebase/firestore/firestore_error.h"
#include "platform/firebase/firestore/grpc_connection.h"
#include "platform/firebase/firestore/listen_session.h"
#include "platform/firebase/firestore/listen_view.h"
#include "platform/firebase/firestore/proto_convert.h"

#include <chrono>
#include <coroutine>
#include <functional>

namespace vt::firestore {

namespace v1 = google::firestore::v1;

namespace {

// Suspends the awaiting coroutine until the call that `start` begins reports completion (from
// any thread), then resumes it on the UI thread.
class GrpcAwaiter {
 public:
  using Done = std::function<void()>;
  explicit GrpcAwaiter(std::function<void(Done)> start) : start_(std::move(start)) {}

  bool await_ready() const noexcept { return false; }
  // The start function runs here, after the coroutine has suspended, so a call that completes at
  // once still finds a coroutine it can resume. The completion must be reported exactly once: a
  // second report would resume a handle that has moved on or been destroyed.
  void await_suspend(std::coroutine_handle<> waiting) {
    start_([waiting]() { postToUiThread([waiting]() { waiting.resume(); }); });
  }
  void await_resume() const noexcept {}

 private:
  std::function<void(Done)> start_;
};

// A server-streaming call that collects every response until the stream ends.
template <typename Response>
class StreamCollector final : public grpc::ClientReadReactor<Response> {
 public:
  grpc::ClientContext context;
  std::vector<Response> responses;
  grpc::Status status;

  // Starts reading; `done` runs once on a gRPC thread when the stream has ended.
  void begin(std::shared_ptr<StreamCollector> self, GrpcAwaiter::Done done) {
    // gRPC keeps only a raw pointer to the reactor, so the collector owns itself until OnDone()
    // gives this reference up.
    self_ = std::move(self);
    done_ = std::move(done);
    // The first read is queued before the call starts; each later one is issued by OnReadDone(),
    // so only one read is outstanding and current_ has a single writer.
    this->StartRead(&current_);
    this->StartCall();
  }

  void OnReadDone(bool ok) override {
    // A failed read means that no more messages will come, not necessarily an error; the outcome
    // arrives in OnDone().
    if (!ok) return;
    responses.push_back(std::move(current_));
    current_ = Response();
    this->StartRead(&current_);
  }

  void OnDone(const grpc::Status& s) override {
    // Stored before `done` runs, because the resumed coroutine reads it straight away.
    status = s;
    // Moved to a local because the resumed coroutine may destroy the collector on the UI thread
    // while this function object is still running here.
    GrpcAwaiter::Done done = std::move(done_);
    // The awaiting coroutine holds the collector too, until `done` resumes it.
    releaseOnUiThread(std::move(self_));
    done();
  }

 private:
  Response current_;
  GrpcAwaiter::Done done_;
  std::shared_ptr<StreamCollector> self_;
};

[[noreturn]] void throwStatus(const grpc::Status& status) {
  throw FirestoreError::fromStatus(static_cast<int>(status.error_code()), status.error_message());
}

// A one-off call that the service refused for its ID token is sent once more with a freshly
// refreshed token: the cached one may have expired or been revoked since it was issued.
bool retryWithFreshToken(const grpc::Status& status, bool refreshed,
                         const GrpcConnection& connection) {
  // Without a token provider a second attempt would go out with the same empty token, so the
  // refusal is final.
  return !refreshed && status.error_code() == grpc::StatusCode::UNAUTHENTICATED &&
         static_cast<bool>(connection.settings().idToken);
}

// A call that passed its deadline may have gone over a connection that is dead without the
// channel knowing it yet: the next calls go over a new one.
void renewAfterDeadline(const grpc::Status& status, GrpcConnection& connection,
                        const std::shared_ptr<GrpcConnection::Stub>& used) {
  // Several calls may time out over the same stub; renew() compares it with the current one, so
  // only the first replaces the channel and the others leave the new one alone.
  if (status.error_code() == grpc::StatusCode::DEADLINE_EXCEEDED) connection.renew(used);
}

// Prepares a one-off call's context: authorization, routing headers and its deadline.
void prepareOneOff(grpc::ClientContext& context, const GrpcConnection& connection,
                   const QString& token) {
  connection.prepare(context, token);
  // The deadline is an absolute time taken for each attempt. With a timeout of 30 seconds, a call
  // repeated for its token gets a fresh 30 seconds rather than the remainder.
  context.set_deadline(std::chrono::system_clock::now() + connection.settings().callTimeout);
}

using Async = v1::Firestore::StubInterface::async_interface;

// Runs a server-streaming call to its end and gives every response.
template <typename Request, typename Response>
QCoro::Task<std::vector<Response>> collect(
    std::shared_ptr<GrpcConnection> connection,
    void (Async::*method)(grpc::ClientContext*, const Request*, grpc::ClientReadReactor<Response>*),
    const Request& request) {
  // Runs at most twice: a refusal in the first round leads to a second with `refreshed` true,
  // which forces a new token, and a refusal there is thrown.
  for (bool refreshed = false;; refreshed = true) {
    const QString token = co_await GrpcConnection::token(connection->settings().idToken, refreshed);
    // Each attempt needs its own collector, since a ClientContext serves one call only and
    // responses of a refused attempt must not mix with those of the next.
    auto call = std::make_shared<StreamCollector<Response>>();
    prepareOneOff(call->context, *connection, token);
    // Read once and kept for the whole attempt, so that the channel outlives the call and
    // renewAfterDeadline() names the stub the call really used, even if another call has replaced
    // it meanwhile.
    const std::shared_ptr<GrpcConnection::Stub> stub = connection->stub();
    // The lambda captures by reference, which holds because this frame stays suspended until
    // completion. The request belongs to the caller, who must keep it alive by awaiting this task.
    co_await GrpcAwaiter([&](GrpcAwaiter::Done done) {
      (stub->async()->*method)(&call->context, &request, call.get());
      call->begin(call, std::move(done));
    });
    renewAfterDeadline(call->status, *connection, stub);
    if (retryWithFreshToken(call->status, refreshed, *connection)) continue;
    if (!call->status.ok()) throwStatus(call->status);
    co_return std::move(call->responses);
  }
}

// What a unary call ended with.
template <typename Response>
struct UnaryReply {
  // Handed back rather than thrown, because getDocument() treats one failing status as an ordinary
  // answer.
  grpc::Status status;
  Response response;
};

// Runs a unary call and gives its status and response. A call refused for its token was not
// carried out, so sending it again cannot apply a write twice.
template <typename Request, typename Response>
QCoro::Task<UnaryReply<Response>> unary(std::shared_ptr<GrpcConnection> connection,
                                        void (Async::*method)(grpc::ClientContext*, const Request*,
                                                              Response*,
                                                              std::function<void(grpc::Status)>),
                                        const Request& request) {
  // Keeps the context and the response buffer in one allocation that gRPC can use until the
  // callback runs; the callback's own reference keeps it alive until then.
  struct Call {
    grpc::ClientContext context;
    UnaryReply<Response> reply;
  };
  for (bool refreshed = false;; refreshed = true) {
    const QString token = co_await GrpcConnection::token(connection->settings().idToken, refreshed);
    auto call = std::make_shared<Call>();
    prepareOneOff(call->context, *connection, token);
    const std::shared_ptr<GrpcConnection::Stub> stub = connection->stub();
    co_await GrpcAwaiter([&](GrpcAwaiter::Done done) {
      (stub->async()->*method)(&call->context, &request, &call->reply.response,
                               [call, done = std::move(done)](grpc::Status status) mutable {
                                 // Must come before the release, which empties `call`, and before
                                 // `done`, after which the coroutine may read the status.
                                 call->reply.status = std::move(status);
                                 // The awaiting coroutine holds the call too, until `done` resumes
                                 // it.
                                 releaseOnUiThread(std::move(call));
                                 done();
                               });
    });
    renewAfterDeadline(call->reply.status, *connection, stub);
    if (retryWithFreshToken(call->reply.status, refreshed, *connection)) continue;
    co_return std::move(call->reply);
  }
}

}  // namespace

GrpcFirestore::GrpcFirestore(FirestoreSettings settings)
    : connection_(std::make_shared<GrpcConnection>(std::move(settings))) {}

GrpcFirestore::~GrpcFirestore() = default;

const FirestoreSettings& GrpcFirestore::settings() const { return connection_->settings(); }

QCoro::Task<DocumentSnapshot> GrpcFirestore::getDocument(QString path) {
  VT_ASSERT_UI_THREAD();
  // A local copy, because the client may be destroyed while this coroutine is suspended; `names`
  // below refers into the connection and is used again after the wait.
  std::shared_ptr<GrpcConnection> connection = connection_;
  validateDocumentPath(path);
  const proto::DatabaseNames& names = connection->names();
  v1::GetDocumentRequest request;
  request.set_name(names.name(path));
  UnaryReply<v1::Document> reply = co_await unary(connection, &Async::GetDocument, request);
  // A missing document is a result, not a failure: the caller gets a snapshot with the path and
  // exists() false.
  if (reply.status.error_code() == grpc::StatusCode::NOT_FOUND) co_return DocumentSnapshot(path);
  if (!reply.status.ok()) throwStatus(reply.status);
  co_return proto::snapshotFromProto(reply.response, names);
}

QCoro::Task<std::vector<DocumentSnapshot>> GrpcFirestore::runQuery(Query query) {
  VT_ASSERT_UI_THREAD();
  std::shared_ptr<GrpcConnection> connection = connection_;
  const proto::DatabaseNames& names = connection->names();
  v1::RunQueryRequest request;
  request.set_parent(names.name(query.parentPath()));
  *request.mutable_structured_query() = proto::queryToProto(query);
  const std::vector<v1::RunQueryResponse> responses =
      co_await collect(connection, &Async::RunQuery, request);
  std::vector<DocumentSnapshot> docs;
  for (const v1::RunQueryResponse& response : responses) {
    // The service may send responses without a document, for example to report progress. Skipping
    // them leaves the documents in arrival order, which is the query's order.
    if (response.has_document())
      docs.push_back(proto::snapshotFromProto(response.document(), names));
  }
  co_return docs;
}

QCoro::Task<std::int64_t> GrpcFirestore::countDocuments(Query query) {
  VT_ASSERT_UI_THREAD();
  std::shared_ptr<GrpcConnection> connection = connection_;
  const proto::DatabaseNames& names = connection->names();
  v1::RunAggregationQueryRequest request;
  request.set_parent(names.name(query.parentPath()));
  v1::StructuredAggregationQuery* aggregation = request.mutable_structured_aggregation_query();
  *aggregation->mutable_structured_query() = proto::queryToProto(query);
  v1::StructuredAggregationQuery::Aggregation* count = aggregation->add_aggregations();
  // The alias is the key under which the result comes back, so it must match the lookup below.
  count->set_alias("count");
  // Called for its effect: touching the empty count message selects counting as the aggregation.
  count->mutable_count();
  const std::vector<v1::RunAggregationQueryResponse> responses =
      co_await collect(connection, &Async::RunAggregationQuery, request);
  for (const v1::RunAggregationQueryResponse& response : responses) {
    if (!response.has_result()) continue;
    const auto& fields = response.result().aggregate_fields();
    const auto it = fields.find("count");
    if (it != fields.end()) co_return it->second.integer_value();
  }
  // Reached when no response carried the count; returning 0 would pass for a query that matches
  // nothing.
  throw FirestoreError(FirestoreError::kInternal, "The count has no result.");
}

// Forwards to commitAt() and drops the time, the reverse of the base class. This works only while
// commitAt() is overridden here.
QCoro::Task<> GrpcFirestore::commit(std::vector<Write> writes) {
  auto committed = commitAt(std::move(writes));
  co_await std::move(committed);
}

QCoro::Task<std::optional<Timestamp>> GrpcFirestore::commitAt(std::vector<Write> writes) {
  VT_ASSERT_UI_THREAD();
  std::shared_ptr<GrpcConnection> connection = connection_;
  validateWrites(writes);
  // An empty list completes without a request, and so has no commit time to report.
  if (writes.empty()) co_return std::nullopt;
  const proto::DatabaseNames& names = connection->names();
  v1::CommitRequest request;
  request.set_database(names.database);
  for (const Write& write : writes) *request.add_writes() = proto::writeToProto(write, names);

  const UnaryReply<v1::CommitResponse> reply = co_await unary(connection, &Async::Commit, request);
  if (!reply.status.ok()) throwStatus(reply.status);
  if (!reply.response.has_commit_time()) co_return std::nullopt;
  co_return proto::fromProto(reply.response.commit_time());
}

Stream<DocumentSnapshot> GrpcFirestore::documentSnapshots(QString path) {
  VT_ASSERT_UI_THREAD();
  // This is not a coroutine, so a bad path throws from the call itself and not through the stream.
  validateDocumentPath(path);
  std::shared_ptr<GrpcConnection> connection = connection_;
  return Stream<DocumentSnapshot>([connection, path](Sink<DocumentSnapshot> sink) {
    auto session = std::make_shared<ListenSession>(
        connection, ListenView(path),
        [sink, path](QuerySnapshot snapshot) {
          // The view delivers query-style snapshots even for one document; an empty list means
          // that the document is absent, which becomes a snapshot with exists() false.
          sink.add(snapshot.docs.empty() ? DocumentSnapshot(path) : snapshot.docs.front());
        },
        [sink](std::exception_ptr error) { sink.addError(error); });
    session->start();
    // The returned function owns the session, so the session lives at least as long as the means
    // to stop it.
    return std::function<void()>([session]() { session->stop(); });
  });
}

namespace {

// A live query over its own Listen stream.
Stream<QuerySnapshot> listenQuery(std::shared_ptr<GrpcConnection> connection, Query query,
                                  ListenView::Delivery delivery, std::string resumeToken = {},
                                  std::size_t partSize = 0) {
  // Everything is captured by value, so each run of this function builds a separate session and
  // view from the same query and starting token.
  return Stream<QuerySnapshot>(
      [connection, query, delivery, resumeToken, partSize](Sink<QuerySnapshot> sink) {
        auto session = std::make_shared<ListenSession>(
            connection, ListenView(query, delivery, resumeToken, partSize),
            [sink](QuerySnapshot snapshot) { sink.add(std::move(snapshot)); },
            [sink](std::exception_ptr error) { sink.addError(error); });
        session->start();
        return std::function<void()>([session]() { session->stop(); });
      });
}

}  // namespace

Stream<QuerySnapshot> GrpcFirestore::querySnapshots(Query query) {
  VT_ASSERT_UI_THREAD();
  return listenQuery(connection_, std::move(query), ListenView::Delivery::documentsAndChanges);
}

Stream<QuerySnapshot> GrpcFirestore::queryChanges(Query query, std::string resumeToken,
                                                  std::size_t partSize) {
  VT_ASSERT_UI_THREAD();
  // Unlike the base form, this passes the token and part size on to the view, so a listen can
  // resume instead of starting afresh.
  return listenQuery(connection_, std::move(query), ListenView::Delivery::changesOnly,
                     std::move(resumeToken), partSize);
}

std::shared_ptr<Firestore> createGrpcFirestore(FirestoreSettings settings) {
  // make_shared sets up the ownership that shared_from_this() relies on in collection(), doc() and
  // batch().
  return std::make_shared<GrpcFirestore>(std::move(settings));
}

}  // namespace vt::firestore
