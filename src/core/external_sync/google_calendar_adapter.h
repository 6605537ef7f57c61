#pragma once

#include "core/external_sync/google_calendar_adapter_interface.h"
#include "core/external_sync/google_calendar_api_client.h"
#include "core/external_sync/google_sign_in.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace vt {

class CalendarExportLocks;
class SharedPreferences;
class ExternalSyncPayloadMapper;

// The calendar adapter over the app's Google sign-in client and our Calendar API client, on the
// calendar "primary". Events are tied to their block by the private extended property
// "vantrelBlockId".
//
// syncTimeBlock: without an account (current or silent) it fails with
// StateError(kNotConnected) before any request. A deleted block has its event deleted (the
// stored id, else the one found by the private property; 404 and 410 count as gone) and its
// calendar fields cleared; a failed look-up fails the deletion. Otherwise an unchanged
// fingerprint with a stored event id sends nothing (false); else the event is replaced (the
// stored id, else the one found; a look-up that fails otherwise than by its deadline counts as
// none found) or inserted under the block's own event id, so an insert whose answer was lost
// and that is sent again meets its first copy (409) and replaces it, and the event id and
// fingerprint are written through the given repository (true). A replace answered 404 or 410
// inserts the event anew. A request past its deadline fails the export with
// CalendarRequestTimeoutError. Exports of one block wait for each other
// (CalendarExportLocks::blockKey), whichever adapter instance runs them.
//
// The adapter belongs to one app user: `ownerUid` is that user's id as given when it was made,
// `currentUid` tells who is signed in now. While they differ (sign-out, another account), the
// adapter exports nothing and fails with StateError(kNotConnected). With `prefs`, a successful
// connect links the Google account to the owner ("google_calendar_account_" + uid = the Google
// account id), and exports run only while the shared client's account is the linked one: another
// app user never exports through the Google account that someone else connected.
//
// Lifetime: non-copyable; the tasks keep what they need alive except `repository`, which must
// outlive the task. UI thread only.
class GoogleCalendarAdapter final : public GoogleCalendarAdapterInterface,
                                    public std::enable_shared_from_this<GoogleCalendarAdapter> {
 public:
  static constexpr const char* kCalendarId = "primary";
  static constexpr const char* kBlockIdProperty = "vantrelBlockId";
  static constexpr int kEventIdRounds = 3;

  struct Owner {
    std::optional<QString> ownerUid;
    std::function<std::optional<QString>()> currentUid;
    std::shared_ptr<SharedPreferences> prefs;  // null: no account link is kept or checked
  };

  [[nodiscard]] static QString linkedAccountKeyForUid(const QString& uid);

  GoogleCalendarAdapter(std::shared_ptr<GoogleSignInInterface> signIn,
                        const ExternalSyncPayloadMapper& mapper, GoogleCalendarApiSettings settings,
                        Owner owner, std::shared_ptr<CalendarExportLocks> locks = nullptr);
  ~GoogleCalendarAdapter() override;

  QCoro::Task<bool> connect() override;
  QCoro::Task<bool> syncTimeBlock(PlannerTimeBlock block,
                                  PlannerRepositoryInterface& repository) override;
  // Does nothing: the Google account stays signed in on the shared client with its scope.
  QCoro::Task<> disconnect() override;

 private:
  [[nodiscard]] QCoro::Task<std::optional<GoogleCalendarApiClient>> api();
  [[nodiscard]] QCoro::Task<bool> syncLocked(PlannerTimeBlock block,
                                             PlannerRepositoryInterface& repository);
  // What a failed look-up by the private property leads to: the export fails (a deletion), or
  // the event is inserted (a timed-out look-up fails the export all the same).
  enum class LookupFailure { passOn, insert };
  [[nodiscard]] QCoro::Task<std::optional<QString>> findExistingEventId(
      GoogleCalendarApiClient& client, QString blockId, LookupFailure onFailure);
  // Inserts `event` under the block's own event id (ExternalSyncPayloadMapper::
  // googleEventIdForBlock); an id that exists already (409) is replaced instead, and one whose
  // event is gone (`gone`, or 404/410 on that replace) gives way to the next id, at most
  // kEventIdRounds ids. The written event, with its id.
  [[nodiscard]] QCoro::Task<Json> insertWithOwnId(GoogleCalendarApiClient& client, QString blockId,
                                                  Json event, std::optional<QString> gone);
  [[nodiscard]] bool ownerIsSignedIn() const;
  [[nodiscard]] bool isLinked(const GoogleAccount& account) const;

  std::shared_ptr<GoogleSignInInterface> signIn_;
  const ExternalSyncPayloadMapper& mapper_;
  GoogleCalendarApiSettings settings_;
  Owner owner_;
  std::shared_ptr<CalendarExportLocks> locks_;
  std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace vt
