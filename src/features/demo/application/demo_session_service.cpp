/*
 * Exchanges a persona slug for a signed-in demo session. start() validates the slug, calls the
 * backend function, checks the shape of its answer, signs in with the token and then renews the ID
 * token. Each step needs the one before it, and a failure at any of them leaves the coroutine as
 * an exception.
 */
#include "features/demo/application/demo_session_service.h"

#include "core/backend/cloud_backend_provider.h"
#include "core/utils/argument_error.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"
#include "data/services/cloud_client_providers.h"
#include "features/demo/data/demo_personas.h"

namespace vt {

DemoSessionService::DemoSessionService(std::shared_ptr<CloudBackend> backend,
                                       std::shared_ptr<firebase::FirebaseAuth> auth)
    : backend_(std::move(backend)), auth_(std::move(auth)) {}

QCoro::Task<DemoSessionResult> DemoSessionService::start(QString slug) {
  const std::optional<DemoPersonaInfo> persona = demoPersonaForSlug(slug);
  if (!persona) {
    throw ArgumentError(QStringLiteral("slug"), slug, QStringLiteral("Invalid demo persona."));
  }
  // Local copies keep both objects alive across the suspensions, even if the service is destroyed
  // meanwhile.
  std::shared_ptr<CloudBackend> backend = backend_;
  std::shared_ptr<firebase::FirebaseAuth> auth = auth_;
  Json request = Json::object();
  request["persona"] = persona->slug.toStdString();
  auto call = backend->callFunction(QString::fromLatin1(kFunctionName), std::move(request));
  const Json answer = co_await std::move(call);
  if (!answer.is_object()) {
    throw TypeError(QStringLiteral("The demo session answer is not a map."));
  }
  const auto token = answer.find("token");
  // The order matters: the iterator is tested before it is used, and the type before
  // get<std::string>(), which throws on a value that is not a string. A missing, null, numeric or
  // empty token thus ends in the same StateError.
  if (token == answer.end() || !token->is_string() || token->get<std::string>().empty()) {
    throw StateError(QStringLiteral("Demo token was not returned."));
  }
  auto signIn = auth->signInWithCustomToken(QString::fromStdString(token->get<std::string>()));
  const firebase::UserCredential credential = co_await std::move(signIn);
  if (!credential.user.uid.isEmpty()) {
    // true forces a new token instead of accepting the cached one. A credential with an empty uid
    // skips this and still counts as success.
    auto refresh = auth->getIdTokenResult(true);
    (void)co_await std::move(refresh);
  }
  co_return DemoSessionResult{};
}

const Provider<std::shared_ptr<DemoSessionService>> demoSessionServiceProvider(
    QStringLiteral("demoSessionServiceProvider"), [](Ref& ref) {
      return std::make_shared<DemoSessionService>(ref.read(cloudBackendProvider),
                                                  ref.read(firebaseAuthProvider));
    });

}  // namespace vt
