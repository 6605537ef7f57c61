/*
 * Builds the composed app for the integration tests, with real calendar adapters that talk to the
 * fake server. The constructor first replaces the Firebase start-up with steps that do nothing,
 * then creates the composition with a factory that ties each adapter to the user signed in at that
 * time. The other methods either put the app into a starting state or read a result back. Where a
 * fact is kept both as a preference and as provider state, there is a separate reader for each.
 */
#include "tests/integrations/integrations_rig.h"

#include "core/external_sync/external_sync_payload_mapper.h"
#include "core/external_sync/google_calendar_adapter.h"
#include "core/external_sync/google_calendar_providers.h"
#include "core/external_sync/google_calendar_reconnect_store.h"
#include "data/repositories/local_block_lookup.h"
#include "data/services/firebase_bootstrap.h"
#include "platform/errors/error.h"
#include "tests/support/wait.h"

#include <QCoreApplication>

namespace vt::test {
namespace {

// nullopt while nobody is signed in.
std::optional<QString> uidOf(const std::shared_ptr<FakeFirebaseAuth>& auth) {
  const auto user = auth->currentUser();
  if (!user) return std::nullopt;
  return user->uid;
}

}  // namespace

IntegrationsRig::IntegrationsRig() {
  FirebaseBootstrap::Backend backend;
  backend.hasDefaultApp = []() { return true; };
  backend.initializeDefaultApp = []() -> QCoro::Task<> { co_return; };
  backend.applyDocumentSettings = []() -> QCoro::Task<> { co_return; };
  FirebaseBootstrap::setBackend(std::move(backend));
  wait(FirebaseBootstrap::ensureInitialized());

  Composition::Options options;
  // The factory holds a pointer to this rig and reads server and signInClient when it is called,
  // not now. That is why a test can still replace signInClient after construction.
  options.calendarAdapter =
      [this](Composition& comp) -> std::shared_ptr<GoogleCalendarAdapterInterface> {
    GoogleCalendarApiSettings settings;
    settings.baseUrl = QUrl(server.baseUrl());
    settings.timeoutMs = 5000;
    GoogleCalendarAdapter::Owner owner;
    auto auth = comp.auth;
    owner.currentUid = [auth]() { return uidOf(auth); };
    // ownerUid is fixed when the adapter is made, while currentUid asks again on each call. The
    // two differ once another user signs in, which lets an adapter be told apart from the present
    // user.
    owner.ownerUid = owner.currentUid();
    owner.prefs = comp.prefs;
    return std::make_shared<GoogleCalendarAdapter>(
        signInClient, ExternalSyncPayloadMapper::instance(), settings, std::move(owner));
  };
  c = std::make_unique<Composition>(options);
}

IntegrationsRig::~IntegrationsRig() {
  // The composition goes first, while the server and the sign-in client its adapters use are still
  // alive. Events left over from the teardown are then handled before those members are destroyed.
  c.reset();
  FirebaseBootstrap::resetForTesting();
  QCoreApplication::processEvents();
}

void IntegrationsRig::signInUser() {
  // Set before the sign-in, so the mode is already in place when the user changes.
  c->setLocalFirst(QString::fromLatin1(kUid));
  c->signIn(QString::fromLatin1(kUid), QString::fromLatin1(kEmail));
}

void IntegrationsRig::signInDemo() { c->signIn(kDemoUid, kDemoEmail); }

// Needs the same address in two places: the fake's current account and the account stored as
// linked for the user. The connected switch is likewise set both as a preference and as provider
// state.
void IntegrationsRig::connectGoogle() {
  google->current = FakeGoogleSignIn::account(QStringLiteral("g@example.com"));
  wait(c->prefs->setString(GoogleCalendarAdapter::linkedAccountKeyForUid(QString::fromLatin1(kUid)),
                           QStringLiteral("g@example.com")));
  c->setCalendarConnected(QString::fromLatin1(kUid));
  c->container->notifier(googleCalendarConnectedProvider)->set(true);
}

QString IntegrationsRig::createBlock(const QString& title, int hour, int dayOffset) {
  // The offset is added to the day of the month: -1 gives 8 March. Each block lasts 3600 seconds,
  // so hour 20 runs from 20:00 to 21:00.
  const DateTime start = DateTime::local(2026, 3, 9 + dayOffset, hour);
  const QString id = wait(c->repository()->createTimeBlock(
      vt::TimeBlockFields{title, QStringLiteral("growth"), 1, start, start.addSeconds(3600)}));
  if (id.isEmpty()) throw Error(std::string("block not created"));
  return id;
}

// Returns a copy of the row as it is now; call it again after a sync to see the new event id. An
// unknown id throws.
LocalTimeBlock IntegrationsRig::row(const QString& id) {
  const std::optional<LocalTimeBlock> found = wait(readLocalBlockRow(c->db, id));
  if (!found) throw Error(std::string("no such block"));
  return *found;
}

void IntegrationsRig::enqueue(const QString& id) {
  wait(c->container->read(externalSyncQueueStoreProvider)
           ->enqueue(id, Clock::nowUtc(), QStringLiteral("upsert")));
}

bool IntegrationsRig::connectedPref() {
  // A preference that was never written counts as not connected.
  return c->prefs->getBool(googleCalendarConnectedKeyForUid(QString::fromLatin1(kUid)))
      .value_or(false);
}

bool IntegrationsRig::reconnectPref() {
  return c->container->read(googleCalendarReconnectStoreProvider)
      ->needsReconnect(QString::fromLatin1(kUid));
}

bool IntegrationsRig::connectedState() {
  return c->container->read(googleCalendarConnectedProvider);
}

bool IntegrationsRig::reconnectState() {
  return c->container->read(googleCalendarNeedsReconnectProvider);
}

}  // namespace vt::test
