/*
 * Puts off loading the gRPC Firestore module until a request needs it.
 * createGrpcFirestoreFromModule returns a thin Firestore that only keeps its settings; a request
 * goes through client(), which gets the module's factory function from factory(), makes the real
 * client with it and keeps that client for later requests. The loaded factory is shared by all
 * wrappers, while the real client belongs to one. Both are remembered without a lock, so requests
 * must come from one thread.
 */
#include "platform/firebase/plugins/grpc_firestore_loader.h"

#include "platform/firebase/firestore/firestore_error.h"
#include "platform/firebase/firestore/grpc_firestore_module.h"
#include "platform/logging/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace vt::firebase {
namespace {

// The order is the preference: the executable's folder comes first, and the build folder is added
// only when VT_BUILD_RUNTIME_DIR is defined.
QStringList moduleCandidates() {
  const QString name = QString::fromLatin1(firestore::kGrpcFirestoreModule);
  QStringList candidates{QDir(QCoreApplication::applicationDirPath()).filePath(name)};
#ifdef VT_BUILD_RUNTIME_DIR
  candidates << QDir(QStringLiteral(VT_BUILD_RUNTIME_DIR)).filePath(name);
#endif
  return candidates;
}

firestore::FirestoreFactoryFunction* loadFactory() {
  // Stays as it is only when no candidate is a file. Otherwise the last module that failed sets
  // the text: with an unloadable file in the first folder and none in the second, the first one's
  // error is reported.
  QString failure = QStringLiteral("not found");
  for (const QString& path : moduleCandidates()) {
    if (!QFileInfo(path).isFile()) continue;
    // Never unloaded: gRPC's threads and objects live to the end of the process.
    auto* library = new QLibrary(path);
    // Must come before resolve, which loads the library itself when it is not loaded yet.
    library->setLoadHints(QLibrary::PreventUnloadHint);
    auto* entry = reinterpret_cast<VtGrpcFirestoreFactoryEntry*>(
        library->resolve(firestore::kGrpcFirestoreFactorySymbol));
    if (entry) return entry();
    failure = library->errorString();
    delete library;
  }
  const std::string message = "cannot load the database client module " +
                              std::string(firestore::kGrpcFirestoreModule) + ": " +
                              failure.toStdString();
  log::debug(QStringLiteral("Firestore: ") + QString::fromStdString(message));
  throw firestore::FirestoreError(firestore::FirestoreError::kUnavailable, message);
}

firestore::FirestoreFactoryFunction* factory() {
  static firestore::FirestoreFactoryFunction* loaded = nullptr;
  // When loadFactory throws, loaded stays null, so the next request searches the folders again.
  if (!loaded) loaded = loadFactory();
  return loaded;
}

// Makes the module's client at the first request and forwards every request to it.
class ModuleFirestore final : public firestore::Firestore {
 public:
  explicit ModuleFirestore(firestore::FirestoreSettings settings)
      : settings_(std::move(settings)) {}

  // A plain function and not a coroutine, like the other forwards below: client() runs during the
  // call, so a load failure is thrown to the caller at once and not when the task is awaited.
  QCoro::Task<firestore::DocumentSnapshot> getDocument(QString path) override {
    return client().getDocument(std::move(path));
  }
  QCoro::Task<std::vector<firestore::DocumentSnapshot>> runQuery(firestore::Query query) override {
    return client().runQuery(std::move(query));
  }
  QCoro::Task<std::int64_t> countDocuments(firestore::Query query) override {
    return client().countDocuments(std::move(query));
  }
  QCoro::Task<> commit(std::vector<firestore::Write> writes) override {
    return client().commit(std::move(writes));
  }
  QCoro::Task<std::optional<firestore::Timestamp>> commitAt(
      std::vector<firestore::Write> writes) override {
    return client().commitAt(std::move(writes));
  }
  Stream<firestore::DocumentSnapshot> documentSnapshots(QString path) override {
    return client().documentSnapshots(std::move(path));
  }
  Stream<firestore::QuerySnapshot> querySnapshots(firestore::Query query) override {
    return client().querySnapshots(std::move(query));
  }
  Stream<firestore::QuerySnapshot> queryChanges(firestore::Query query, std::string resumeToken,
                                                std::size_t partSize) override {
    return client().queryChanges(std::move(query), std::move(resumeToken), partSize);
  }

 private:
  firestore::Firestore& client() {
    if (!client_) client_ = factory()(settings_);
    return *client_;
  }

  firestore::FirestoreSettings settings_;
  std::shared_ptr<firestore::Firestore> client_;
};

}  // namespace

std::shared_ptr<firestore::Firestore> createGrpcFirestoreFromModule(
    firestore::FirestoreSettings settings) {
  return std::make_shared<ModuleFirestore>(std::move(settings));
}

}  // namespace vt::firebase
