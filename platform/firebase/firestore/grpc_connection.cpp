#include "platform/firebase/firestore/grpc_connection.h"

#include <QUrl>

namespace vt::firestore {

GrpcConnection::GrpcConnection(FirestoreSettings settings)
    : settings_(std::move(settings)), names_(settings_.projectId, settings_.databaseId) {
  std::shared_ptr<grpc::ChannelCredentials> credentials =
      settings_.useTls ? grpc::SslCredentials(grpc::SslCredentialsOptions())
                       : grpc::InsecureChannelCredentials();
  channel_ = grpc::CreateChannel(settings_.host.toStdString(), credentials);
  stub_ = google::firestore::v1::Firestore::NewStub(channel_);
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
