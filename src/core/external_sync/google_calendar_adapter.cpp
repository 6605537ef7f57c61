/*
 * Exports one time block to the calendar on behalf of the app user who owns the adapter.
 * syncTimeBlock takes the block's lock and hands over to syncLocked, which gets a client from
 * api(), deletes, updates or inserts the event and then writes the event id and hash back through
 * the repository. That write comes last, so an export that fails earlier does not pass for done.
 * When preferences and an owner id are given, connect must have linked the Google account before
 * exports can run.
 */
#include "core/external_sync/google_calendar_adapter.h"

#include "core/external_sync/calendar_api_request_error.h"
#include "core/external_sync/calendar_export_locks.h"
#include "core/external_sync/calendar_request_timeout_error.h"
#include "core/external_sync/external_sync_payload_mapper.h"
#include "core/utils/state_error.h"
#include "data/repositories/planner_repository_interface.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"

#include <QNetworkAccessManager>

namespace vt {

namespace {

bool isGone(const CalendarApiRequestError& e) { return e.status() == 404 || e.status() == 410; }

bool isTimeout(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const CalendarRequestTimeoutError&) {
    return true;
  } catch (...) {
    return false;
  }
}

QString calendarId() { return QString::fromLatin1(GoogleCalendarAdapter::kCalendarId); }

// Empty when the answer has no text id; callers then fall back on the id they sent.
QString eventIdOf(const Json& event) {
  if (event.contains("id") && event["id"].is_string()) {
    return QString::fromStdString(event["id"].get<std::string>());
  }
  return {};
}

[[noreturn]] void throwNotConnected() {
  throw StateError(QString::fromLatin1(GoogleCalendarAdapterInterface::kNotConnected));
}

}  // namespace

GoogleCalendarAdapter::GoogleCalendarAdapter(std::shared_ptr<GoogleSignInInterface> signIn,
                                             const ExternalSyncPayloadMapper& mapper,
                                             GoogleCalendarApiSettings settings, Owner owner,
                                             std::shared_ptr<CalendarExportLocks> locks)
    : signIn_(std::move(signIn)),
      mapper_(mapper),
      settings_(std::move(settings)),
      owner_(std::move(owner)),
      locks_(locks ? std::move(locks) : CalendarExportLocks::shared()) {}

// Defined here, where QNetworkAccessManager is a complete type, which the unique_ptr member needs
// to delete it.
GoogleCalendarAdapter::~GoogleCalendarAdapter() = default;

bool GoogleCalendarAdapter::ownerIsSignedIn() const {
  if (!owner_.currentUid) return true;
  return owner_.currentUid() == owner_.ownerUid;
}

QString GoogleCalendarAdapter::linkedAccountKeyForUid(const QString& uid) {
  return QStringLiteral("google_calendar_account_") + uid;
}

bool GoogleCalendarAdapter::isLinked(const GoogleAccount& account) const {
  // The link is checked only with both preferences and an owner id; if either is absent, any
  // account passes.
  if (!owner_.prefs || !owner_.ownerUid) return true;
  return owner_.prefs->getString(linkedAccountKeyForUid(*owner_.ownerUid)) == account.id;
}

QCoro::Task<bool> GoogleCalendarAdapter::connect() {
  // Keeps the adapter alive across the awaits below, as the caller may drop it meanwhile.
  auto self = shared_from_this();
  if (!ownerIsSignedIn()) co_return false;
  std::optional<GoogleAccount> account = signIn_->currentAccount();
  if (!account) {
    try {
      account = co_await signIn_->signInSilently();
    } catch (...) {
      account.reset();
    }
  }
  // A failed silent sign-in counts as no account and leads to the interactive one, which stands
  // after the handler because C++ allows no co_await inside it.
  if (!account) account = co_await signIn_->signIn();
  if (!account) co_return false;
  QStringList scopes;
  scopes << QString::fromLatin1(GoogleSignInInterface::kCalendarEventsScope);
  const bool granted = co_await signIn_->requestScopes(std::move(scopes));
  // The link is written only after the scope is granted; a refusal leaves an earlier link as it
  // was.
  if (granted && owner_.prefs && owner_.ownerUid) {
    auto prefs = owner_.prefs;
    auto link = prefs->setString(linkedAccountKeyForUid(*owner_.ownerUid), account->id);
    co_await std::move(link);
  }
  co_return granted;
}

QCoro::Task<> GoogleCalendarAdapter::disconnect() { co_return; }

// Unlike connect, this does not fall back on the interactive signIn but returns no client. The
// checks run on each call, so a sign-out between two exports is noticed.
QCoro::Task<std::optional<GoogleCalendarApiClient>> GoogleCalendarAdapter::api() {
  if (!ownerIsSignedIn()) co_return std::nullopt;
  std::optional<GoogleAccount> account = signIn_->currentAccount();
  if (!account) {
    try {
      account = co_await signIn_->signInSilently();
    } catch (...) {
      account.reset();
    }
  }
  if (!account || !isLinked(*account)) co_return std::nullopt;
  GoogleAuthHeaders headers = co_await signIn_->authHeaders();
  // Made on first use and shared by later clients, which get a bare pointer: the adapter must
  // outlive them, which self in syncTimeBlock ensures.
  if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
  co_return GoogleCalendarApiClient(network_.get(), settings_, std::move(headers));
}

QCoro::Task<bool> GoogleCalendarAdapter::syncTimeBlock(PlannerTimeBlock block,
                                                       PlannerRepositoryInterface& repository) {
  auto self = shared_from_this();
  auto locks = locks_;
  auto acquire = locks->acquire(CalendarExportLocks::blockKey(block.blockId));
  // Lives in this coroutine's frame, so the key is released when syncLocked finishes or throws.
  CalendarExportLocks::Held held = co_await acquire;
  co_return co_await syncLocked(std::move(block), repository);
}

QCoro::Task<std::optional<QString>> GoogleCalendarAdapter::findExistingEventId(
    GoogleCalendarApiClient& client, QString blockId, LookupFailure onFailure) {
  std::exception_ptr failure;
  try {
    auto find = client.findEventIdByPrivateProperty(calendarId(),
                                                    QString::fromLatin1(kBlockIdProperty), blockId);
    co_return co_await std::move(find);
  } catch (...) {
    failure = std::current_exception();
  }
  log::debug(QStringLiteral("GoogleCalendarAdapter._findExistingEventId failed: ") +
             describeError(failure));
  // A service that let the look-up time out would let the next request time out too.
  if (onFailure == LookupFailure::passOn || isTimeout(failure)) std::rethrow_exception(failure);
  co_return std::nullopt;
}

// For a block b, the first id A is the hash of b. If inserting A answers 409 and replacing it
// answers 410, the next round tries B, the hash of b and A, and the third tries C, made from b and
// B. A repeated export walks through the same ids.
QCoro::Task<Json> GoogleCalendarAdapter::insertWithOwnId(GoogleCalendarApiClient& client,
                                                         QString blockId, Json event,
                                                         std::optional<QString> gone) {
  QString id = ExternalSyncPayloadMapper::googleEventIdForBlock(blockId);
  // A first id already known to be gone is skipped, which saves a round; when the gone id is a
  // different one, the first id is still tried.
  if (gone && id == *gone) id = ExternalSyncPayloadMapper::googleEventIdForBlock(blockId, id);
  std::exception_ptr lastGone;
  for (int round = 0; round < kEventIdRounds; ++round) {
    event["id"] = id.toStdString();
    try {
      auto insert = client.insertEvent(calendarId(), event);
      Json written = co_await std::move(insert);
      if (eventIdOf(written).isEmpty()) written["id"] = id.toStdString();
      co_return written;
    } catch (const CalendarApiRequestError& e) {
      if (e.status() != 409) throw;
    }
    // The id exists: this block's own insert whose answer was lost (the event is replaced with
    // what the block is now), or its event deleted in the calendar (gone: the next id is tried).
    try {
      auto update = client.updateEvent(calendarId(), id, event);
      Json written = co_await std::move(update);
      if (eventIdOf(written).isEmpty()) written["id"] = id.toStdString();
      co_return written;
    } catch (const CalendarApiRequestError& e) {
      if (!isGone(e)) throw;
      lastGone = std::current_exception();
    }
    id = ExternalSyncPayloadMapper::googleEventIdForBlock(blockId, id);
  }
  // Reached only when each round ended in a gone event, so lastGone is set.
  std::rethrow_exception(lastGone);
}

// Expects the caller to hold the block's lock; otherwise the look-up and the writes could
// interleave with another export of this block.
QCoro::Task<bool> GoogleCalendarAdapter::syncLocked(PlannerTimeBlock block,
                                                    PlannerRepositoryInterface& repository) {
  std::optional<GoogleCalendarApiClient> client = co_await api();
  if (!client) throwNotConnected();

  if (block.status == QLatin1String("deleted")) {
    // The stored id, else the event found by the private property: a block deleted before its
    // id was stored must not leave its event behind, so a failed look-up fails the deletion.
    std::optional<QString> eventId = block.externalEventId;
    if (!eventId || eventId->isEmpty()) {
      eventId = co_await findExistingEventId(*client, block.blockId, LookupFailure::passOn);
    }
    if (!eventId || eventId->isEmpty()) co_return true;
    try {
      auto remove = client->deleteEvent(calendarId(), *eventId);
      co_await std::move(remove);
    } catch (const CalendarApiRequestError& e) {
      if (!isGone(e)) throw;
    }
    // If this write fails, a repeated deletion can meet 404 or 410, which counts as done, and get
    // here again.
    auto clear = repository.updateTimeBlockExternalSync(block.blockId, std::nullopt, std::nullopt);
    co_await std::move(clear);
    co_return true;
  }

  const ExternalCalendarEventDraft draft = mapper_.mapTimeBlockToDraft(block);
  const QString hash = mapper_.computePayloadHash(draft);
  const bool hasEventId = block.externalEventId && !block.externalEventId->isEmpty();
  // An equal hash alone is not enough: without a stored event id the calendar may hold no event
  // for the block.
  if (hasEventId && block.syncHash && *block.syncHash == hash) co_return false;

  const Json event = mapper_.toGoogleEventJson(draft);
  std::optional<QString> eventId;
  if (hasEventId) {
    eventId = block.externalEventId;
  } else {
    // A failed look-up may lead to an insert because the new id is derived from the block, so an
    // earlier insert under it shows up as 409.
    eventId = co_await findExistingEventId(*client, block.blockId, LookupFailure::insert);
  }

  Json written;
  std::optional<QString> gone;
  bool insert = true;
  if (eventId && !eventId->isEmpty()) {
    insert = false;
    try {
      auto update = client->updateEvent(calendarId(), *eventId, event);
      written = co_await std::move(update);
    } catch (const CalendarApiRequestError& e) {
      // The event was removed in the calendar: the block gets a new one.
      if (!isGone(e)) throw;
      gone = eventId;
      insert = true;
    }
  }
  if (insert) {
    auto inserted = insertWithOwnId(*client, block.blockId, event, gone);
    written = co_await std::move(inserted);
  }
  QString writtenId = eventIdOf(written);
  // If the answer to an update lacks the id, the one just addressed is kept; otherwise the write
  // below would clear it.
  if (writtenId.isEmpty() && !insert && eventId) writtenId = *eventId;
  auto store = repository.updateTimeBlockExternalSync(
      block.blockId, writtenId.isEmpty() ? std::nullopt : std::optional<QString>(writtenId), hash);
  co_await std::move(store);
  co_return true;
}

}  // namespace vt
