#include "data/services/cloud_client_providers.h"

#include "platform/firebase/core/firebase_exception.h"

namespace vt {

namespace {

using firebase::AuthUser;

[[noreturn]] void throwNoApp(const char* plugin) {
  throw firebase::FirebaseException(
      QString::fromLatin1(plugin), "no-app",
      QStringLiteral(
          "No Firebase App '[DEFAULT]' has been created - call Firebase.initializeApp()"));
}

class SignedOutFirebaseAuth final : public firebase::FirebaseAuth {
 public:
  std::optional<AuthUser> currentUser() const override { return std::nullopt; }
  Stream<std::optional<AuthUser>> authStateChanges() const override { return none(); }
  Stream<std::optional<AuthUser>> idTokenChanges() const override { return none(); }
  // The co_return after the throw is never reached, but it makes this function a coroutine. The
  // exception is therefore stored in the task and surfaces at co_await; without it the call itself
  // would throw. The other task-returning overrides here rely on the same thing.
  QCoro::Task<firebase::UserCredential> createUserWithEmailAndPassword(QString, QString) override {
    throwNoApp("auth");
    co_return firebase::UserCredential{};
  }
  QCoro::Task<firebase::UserCredential> signInWithEmailAndPassword(QString, QString) override {
    throwNoApp("auth");
    co_return firebase::UserCredential{};
  }
  QCoro::Task<firebase::UserCredential> signInWithCustomToken(QString) override {
    throwNoApp("auth");
    co_return firebase::UserCredential{};
  }
  QCoro::Task<firebase::UserCredential> reauthenticateWithCredential(
      firebase::EmailAuthCredential) override {
    throwNoApp("auth");
    co_return firebase::UserCredential{};
  }
  QCoro::Task<> updatePassword(QString) override {
    throwNoApp("auth");
    co_return;
  }
  QCoro::Task<QString> getIdToken(bool) override {
    throwNoApp("auth");
    co_return QString();
  }
  QCoro::Task<firebase::IdTokenResult> getIdTokenResult(bool) override {
    throwNoApp("auth");
    co_return firebase::IdTokenResult{};
  }
  QCoro::Task<> signOut() override {
    throwNoApp("auth");
    co_return;
  }

 private:
  // A value and not an empty stream, so a listener waiting for the first sign-in state gets its
  // answer.
  static Stream<std::optional<AuthUser>> none() {
    return Stream<std::optional<AuthUser>>::value(std::nullopt);
  }
};

class UnavailableFirestore final : public firestore::Firestore {
 public:
  QCoro::Task<firestore::DocumentSnapshot> getDocument(QString) override {
    throwNoApp("cloud_firestore");
    co_return firestore::DocumentSnapshot{};
  }
  QCoro::Task<std::vector<firestore::DocumentSnapshot>> runQuery(firestore::Query) override {
    throwNoApp("cloud_firestore");
    co_return std::vector<firestore::DocumentSnapshot>{};
  }
  QCoro::Task<> commit(std::vector<firestore::Write>) override {
    throwNoApp("cloud_firestore");
    co_return;
  }
  // Not a coroutine, so a throw here would escape to the caller; the failure is delivered as the
  // stream's error.
  Stream<firestore::DocumentSnapshot> documentSnapshots(QString) override {
    return Stream<firestore::DocumentSnapshot>::error(noApp());
  }
  Stream<firestore::QuerySnapshot> querySnapshots(firestore::Query) override {
    return Stream<firestore::QuerySnapshot>::error(noApp());
  }

 private:
  // Throws and catches at once to obtain an exception_ptr to the same exception that the
  // task-returning operations raise.
  static std::exception_ptr noApp() {
    try {
      throwNoApp("cloud_firestore");
    } catch (...) {
      return std::current_exception();
    }
  }
};

}  // namespace

std::shared_ptr<firebase::FirebaseAuth> makeSignedOutFirebaseAuth() {
  return std::make_shared<SignedOutFirebaseAuth>();
}

std::shared_ptr<firestore::Firestore> makeUnavailableFirestore() {
  return std::make_shared<UnavailableFirestore>();
}

const Provider<std::shared_ptr<firebase::FirebaseAuth>> firebaseAuthProvider(
    "firebaseAuthProvider", [](Ref&) { return makeSignedOutFirebaseAuth(); });

const Provider<std::shared_ptr<firestore::Firestore>> firestoreProvider(
    "firestoreProvider", [](Ref&) { return makeUnavailableFirestore(); });

// Watches the client's provider instead of making a client, so an override of firebaseAuthProvider
// also decides which sign-in stream is delivered here.
const StreamProvider<std::optional<firebase::AuthUser>> authStateProvider(
    QStringLiteral("authStateProvider"),
    [](Ref& ref) { return ref.watch(firebaseAuthProvider)->authStateChanges(); });

}  // namespace vt
