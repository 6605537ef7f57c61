#include "platform/firebase/auth/keychain_token_store.h"

#include <qt6keychain/keychain.h>
#include <QCoro/QCoroSignal>
#include <QTimer>

#include <memory>

namespace vt::firebase {
namespace {

// Starts `job` and waits for its end. Throws for every outcome except success and, when
// `notFoundIsOk`, a missing entry.
QCoro::Task<bool> run(QKeychain::Job* job, bool notFoundIsOk) {
  job->setAutoDelete(false);
  job->setInsecureFallback(false);
  // Started from the event loop, so that `finished` cannot come before the wait below begins.
  QTimer::singleShot(0, job, &QKeychain::Job::start);
  co_await qCoro(job, &QKeychain::Job::finished);
  switch (job->error()) {
    case QKeychain::NoError:
      co_return true;
    case QKeychain::EntryNotFound:
      if (notFoundIsOk) co_return false;
      break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::OtherError:
      // OtherError is what the D-Bus secret service gives when it is not there at all (no
      // session bus, or no service on it).
      throw KeychainUnavailable(QStringLiteral("No keychain service: ") + job->errorString());
    default:
      break;
  }
  throw vt::Error(QStringLiteral("Keychain failed: ") + job->errorString());
}

}  // namespace

KeychainTokenStore::KeychainTokenStore(QString service, QString key)
    : service_(std::move(service)), key_(std::move(key)) {}

QCoro::Task<std::optional<QByteArray>> KeychainTokenStore::load() {
  auto job = std::make_unique<QKeychain::ReadPasswordJob>(service_);
  job->setKey(key_);
  if (!co_await run(job.get(), true)) co_return std::nullopt;
  co_return job->binaryData();
}

QCoro::Task<> KeychainTokenStore::save(QByteArray value) {
  auto job = std::make_unique<QKeychain::WritePasswordJob>(service_);
  job->setKey(key_);
  job->setBinaryData(value);
  co_await run(job.get(), false);
}

QCoro::Task<> KeychainTokenStore::clear() {
  auto job = std::make_unique<QKeychain::DeletePasswordJob>(service_);
  job->setKey(key_);
  co_await run(job.get(), true);
}

}  // namespace vt::firebase
