#include "platform/firebase/firestore/grpc_connection.h"

#include <QUrl>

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
  {
    std::lock_guard lock(mutex_);
    if (stub_ != used) return;
    old = std::exchange(stub_, std::move(fresh));
  }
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
