#include "platform/firebase/firestore/grpc_connection.h"

#include "platform/firebase/firestore/listen_call.h"

#include <QUrl>

#include <algorithm>

namespace vt::firestore {

GrpcConnection::GrpcConnection(FirestoreSettings settings)
    : settings_(std::move(settings)), names_(settings_.projectId, settings_.databaseId) {
  stub_ = makeStub();
}

std::shared_ptr<GrpcConnection::Stub> GrpcConnection::makeStub() const {
  std::shared_ptr<grpc::ChannelCredentials> credentials =
      settings_.useTls ? grpc::SslCredentials(grpc::SslCredentialsOptions())
                       : grpc::InsecureChannelCredentials();
  grpc::ChannelArguments args;
  args.SetInt(GRPC_ARG_KEEPALIVE_TIME_MS, static_cast<int>(settings_.keepaliveTime.count()));
  args.SetInt(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, static_cast<int>(settings_.keepaliveTimeout.count()));
  // Also while no call is open (an idle connection is reused by the next call), and without
  // waiting for data between pings (a live stream may carry nothing for a long time).
  args.SetInt(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
  args.SetInt(GRPC_ARG_HTTP2_MAX_PINGS_WITHOUT_DATA, 0);
  // A connection attempt that hangs (a path that passes no bytes) is given up after the
  // timeout, and an outage never makes the channel wait longer than that between attempts.
  const int connect = static_cast<int>(settings_.connectTimeout.count());
  args.SetInt(GRPC_ARG_MIN_RECONNECT_BACKOFF_MS, connect);
  args.SetInt(GRPC_ARG_INITIAL_RECONNECT_BACKOFF_MS, std::min(connect, 1000));
  args.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, connect);
  // Each channel its own connection: a renewed channel must not take over the dead one.
  args.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
  return google::firestore::v1::Firestore::NewStub(
      grpc::CreateCustomChannel(settings_.host.toStdString(), credentials, args));
}

std::shared_ptr<GrpcConnection::Stub> GrpcConnection::stub() const {
  std::lock_guard lock(mutex_);
  return stub_;
}

void GrpcConnection::renew(const std::shared_ptr<Stub>& used) {
  std::shared_ptr<Stub> fresh = makeStub();
  std::shared_ptr<Stub> old;
  std::vector<std::shared_ptr<ListenCall>> cancelled;
  {
    std::lock_guard lock(mutex_);
    if (stub_ != used) return;
    old = std::exchange(stub_, std::move(fresh));
    for (const auto& [stub, call] : streams_) {
      if (stub.lock() != old) continue;
      if (auto c = call.lock()) cancelled.push_back(std::move(c));
    }
  }
  for (const auto& call : cancelled) call->cancel();
}

void GrpcConnection::watchStream(const std::shared_ptr<Stub>& stub,
                                 std::weak_ptr<ListenCall> call) {
  std::lock_guard lock(mutex_);
  std::erase_if(streams_, [](const auto& entry) { return entry.second.expired(); });
  streams_.emplace_back(stub, std::move(call));
}

void GrpcConnection::prepare(grpc::ClientContext& context, const QString& token) const {
  if (!token.isEmpty()) context.AddMetadata("authorization", "Bearer " + token.toStdString());
  context.AddMetadata("google-cloud-resource-prefix", names_.database);
  context.AddMetadata(
      "x-goog-request-params",
      "database=" + QUrl::toPercentEncoding(QString::fromStdString(names_.database)).toStdString());
}

QCoro::Task<QString> GrpcConnection::token(IdTokenProvider provider, bool forceRefresh) {
  if (!provider) co_return QString();
  co_return co_await provider(forceRefresh);
}

}  // namespace vt::firestore
