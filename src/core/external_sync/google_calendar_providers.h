#pragma once

#include "core/external_sync/external_sync_queue_store.h"
#include "core/external_sync/google_calendar_adapter_interface.h"
#include "core/external_sync/google_calendar_api_client.h"
#include "core/external_sync/google_calendar_reconnect_store.h"
#include "core/external_sync/google_calendar_sync_worker_interface.h"
#include "platform/state/provider.h"
#include "platform/state/state_provider.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace vt {

// The calendar queue store over the app's database (watches appDatabaseProvider).
extern const Provider<std::shared_ptr<ExternalSyncQueueStore>> externalSyncQueueStoreProvider;

// The reconnect flag store over the preference store (watches sharedPrefsProvider).
extern const Provider<std::shared_ptr<GoogleCalendarReconnectStore>>
    googleCalendarReconnectStoreProvider;

// Where the calendar service is (the real host unless overridden).
extern const Provider<GoogleCalendarApiSettings> googleCalendarApiSettingsProvider;

// Makes a new calendar adapter over sharedGoogleSignIn, owned by the user signed in when it is
// made (the composition makes one per calendar decorator). On the desktop the sign-in client has
// no native side, so the adapter never connects.
using GoogleCalendarAdapterFactory =
    std::function<std::shared_ptr<GoogleCalendarAdapterInterface>()>;
extern const Provider<GoogleCalendarAdapterFactory> googleCalendarAdapterFactoryProvider;

// The app's calendar adapter for the signed-in user (rebuilt on every sign-in state event).
extern const Provider<std::shared_ptr<GoogleCalendarAdapterInterface>>
    googleCalendarAdapterProvider;

// The app's queue worker over the app's database, queue store, reconnect store, the local
// store (so event ids and fingerprints stay local) and googleCalendarAdapterProvider, with the
// scheduler's timers for its pauses. Rebuilt on every sign-in state event.
extern const Provider<std::shared_ptr<GoogleCalendarSyncWorkerInterface>>
    googleCalendarSyncWorkerProvider;

// Whether the calendar export is switched on: initialised at its first read from
// "google_calendar_connected_" + the uid signed in at that moment (false without a user);
// written by the integrations screen. Read anew on every sign-in state event, so another
// account never sees the previous account's switch.
extern const StateProvider<bool> googleCalendarConnectedProvider;

// Whether the calendar connection must be renewed: initialised at its first read from the
// reconnect store for the uid signed in at that moment (false without a user), and again on
// every sign-in state event; set after every queue flush to the stored flag, and false by a
// successful connect.
extern const StateProvider<bool> googleCalendarNeedsReconnectProvider;

// The queue flush action: does nothing unless the cloud client has started, a non-demo user is
// signed in, that user is local-first and the export is switched on
// (googleCalendarConnectedProvider); then waits for the worker's flush and sets
// googleCalendarNeedsReconnectProvider to the user's stored flag. Catches nothing. The action
// reads its container's providers when it runs: call it only while that container lives.
using GoogleCalendarQueueFlush = std::function<QCoro::Task<>()>;
extern const Provider<GoogleCalendarQueueFlush> googleCalendarQueueFlushProvider;

}  // namespace vt
