/*
 * Turns the ID-token changes of an auth client into demo states, in order even though deriving a
 * state is asynchronous. The listener appends each user to the queue of a shared Run, and drain
 * takes them out singly, awaits deriveState and passes the result on. The output is closed by the
 * done callback when nothing is being drained, otherwise by drain after its last entry. There is
 * no locking, so callbacks, drain and cancel must run on one thread.
 */
#include "features/demo/data/demo_mode_provider.h"

#include "data/services/cloud_client_providers.h"
#include "features/demo/data/demo_personas.h"
#include "platform/async/task.h"

#include <deque>

namespace vt {

namespace {

using firebase::AuthUser;

// Both parameters are taken by value so that the coroutine owns them across the await.
QCoro::Task<DemoModeState> deriveState(std::shared_ptr<firebase::FirebaseAuth> auth,
                                       std::optional<AuthUser> user) {
  if (!user) co_return DemoModeState::signedOut();
  const std::optional<DemoPersonaInfo> matched = demoPersonaForUidOrEmail(user->email, user->uid);
  bool readOnlyClaim = false;
  std::optional<QString> personaClaim;
  try {
    const firebase::IdTokenResult result = co_await auth->getIdTokenResult(false);
    const Json& claims = result.claims;
    if (claims.is_object()) {
      auto readOnly = claims.find("demoReadOnly");
      readOnlyClaim = readOnly != claims.end() && readOnly->is_boolean() && readOnly->get<bool>();
      auto persona = claims.find("demoPersona");
      if (persona != claims.end() && persona->is_string())
        personaClaim = QString::fromStdString(persona->get<std::string>());
    }
  } catch (...) {
    // Reading a claim can throw after the flag was set, so both are cleared together. The persona
    // match made earlier still counts.
    readOnlyClaim = false;
    personaClaim.reset();
  }
  const std::optional<DemoPersonaInfo> claimed = demoPersonaForSlug(personaClaim);
  DemoModeState state;
  state.isReadOnly = readOnlyClaim || matched.has_value();
  // A uid matching "developer" with a "demoPersona" claim of "academic" is read-only and shows the
  // academic. An unknown slug falls back to the match, and a claimed persona alone does not set
  // isReadOnly.
  state.persona = claimed ? claimed : matched;
  co_return state;
}

// One listener's run: token events queued and turned into states one after another.
struct Run {
  Run(std::shared_ptr<firebase::FirebaseAuth> a, Sink<DemoModeState> o)
      : auth(std::move(a)), out(std::move(o)) {}

  std::shared_ptr<firebase::FirebaseAuth> auth;
  Sink<DemoModeState> out;
  std::deque<std::optional<AuthUser>> queue;
  // True while a drain runs; it keeps a second one from starting and overtaking the first.
  bool busy = false;
  bool stopped = false;
  // The token stream ended: end ours once the queued events are done.
  bool sourceDone = false;
  Subscription source;
};

QCoro::Task<> drain(std::shared_ptr<Run> run) {
  run->busy = true;
  while (!run->stopped && !run->queue.empty()) {
    std::optional<AuthUser> user = std::move(run->queue.front());
    run->queue.pop_front();
    DemoModeState state = co_await deriveState(run->auth, std::move(user));
    // The listener may have cancelled during the await; the finished state is then dropped.
    if (run->stopped) break;
    run->out.add(std::move(state));
  }
  // Nothing suspends between the empty-queue check and this line, so no event can be queued
  // unnoticed.
  run->busy = false;
  if (!run->stopped && run->sourceDone) run->out.close();
}

}  // namespace

Stream<DemoModeState> demoModeStates(std::shared_ptr<firebase::FirebaseAuth> auth) {
  return Stream<DemoModeState>([auth](Sink<DemoModeState> out) -> std::function<void()> {
    auto run = std::make_shared<Run>(auth, out);
    // The callbacks hold the Run weakly because the Run itself owns their subscription; a strong
    // pointer would form a cycle.
    std::weak_ptr<Run> weak = run;
    run->source = auth->idTokenChanges().listen(
        [weak](const std::optional<AuthUser>& user) {
          auto r = weak.lock();
          if (!r || r->stopped) return;
          r->queue.push_back(user);
          if (!r->busy) spawn(drain(r));
        },
        [weak](std::exception_ptr error) {
          if (auto r = weak.lock()) r->out.addError(error);
        },
        [weak]() {
          auto r = weak.lock();
          if (!r) return;
          r->sourceDone = true;
          if (!r->busy) r->out.close();
        });
    return [run]() {
      // Set before cancelling so that a suspended drain stops when it resumes.
      run->stopped = true;
      run->source.cancel();
    };
  });
}

const StreamProvider<DemoModeState> demoModeProvider(QStringLiteral("demoModeProvider"),
                                                     [](Ref& ref) {
                                                       return demoModeStates(
                                                           ref.watch(firebaseAuthProvider));
                                                     });

}  // namespace vt
