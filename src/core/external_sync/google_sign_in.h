#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace vt {

// A Google account signed in on the sign-in client.
struct GoogleAccount {
  QString id;
  QString email;
};

// HTTP headers that authorise requests for a Google account (e.g. "Authorization").
using GoogleAuthHeaders = QList<QPair<QByteArray, QByteArray>>;

// The app's Google account sign-in client. Platforms with a native sign-in provide one; the
// desktop has none (see sharedGoogleSignIn). UI thread only.
class GoogleSignInInterface {
 public:
  // The scope of read and write access to calendar events.
  static constexpr const char* kCalendarEventsScope =
      "https://www.googleapis.com/auth/calendar.events";

  GoogleSignInInterface() = default;
  virtual ~GoogleSignInInterface() = default;
  GoogleSignInInterface(const GoogleSignInInterface&) = delete;
  GoogleSignInInterface& operator=(const GoogleSignInInterface&) = delete;

  [[nodiscard]] virtual std::optional<GoogleAccount> currentAccount() const = 0;
  // The previously signed-in account without any prompt; none when there is none.
  [[nodiscard]] virtual QCoro::Task<std::optional<GoogleAccount>> signInSilently() = 0;
  // The interactive sign-in; none when the user cancelled it.
  [[nodiscard]] virtual QCoro::Task<std::optional<GoogleAccount>> signIn() = 0;
  // Asks the current account for `scopes`; true when granted.
  [[nodiscard]] virtual QCoro::Task<bool> requestScopes(QStringList scopes) = 0;
  // The current account's authorisation headers. Secrets: never log or store them.
  [[nodiscard]] virtual QCoro::Task<GoogleAuthHeaders> authHeaders() = 0;
  [[nodiscard]] virtual QCoro::Task<> signOut() = 0;
};

// The app's one sign-in client, made at first use. On the desktop it has no native side: no
// current account, the silent sign-in gives none, and the interactive sign-in and the scope
// request fail with MissingPluginException.
[[nodiscard]] std::shared_ptr<GoogleSignInInterface> sharedGoogleSignIn();

// Replaces the shared client (a platform that has one; tests). Null restores the default.
void setSharedGoogleSignIn(std::shared_ptr<GoogleSignInInterface> client);

}  // namespace vt
