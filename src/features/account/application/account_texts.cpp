/*
 * Holds the wording and the text arithmetic of the account screens, without state or I/O. Lengths
 * for the nickname field are counted in grapheme clusters, while cursor positions and cuts stay in
 * UTF-16 units, so the two must not be mixed. The error functions map known codes to messages and
 * append an unknown code to a general one.
 */
#include "features/account/application/account_texts.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace vt::account_texts {

// Counts the steps from one cluster boundary to the next; an empty text has no next boundary and
// gives 0.
int characterCount(const QString& text) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (finder.toNextBoundary() != -1) ++count;
  return count;
}

// With "abXYcd", cursor 4 and a limit of 4, the excess is 2: the start moves from 4 to 2, "XY"
// goes, and "abcd" with cursor 2 remains.
EditedText limitCharacters(QString text, int cursor, int maxCharacters) {
  cursor = std::clamp(cursor, 0, int(text.size()));
  int excess = characterCount(text) - maxCharacters;
  if (excess <= 0) return {std::move(text), cursor};
  // Back from the cursor, whole characters at a time.
  QTextBoundaryFinder before(QTextBoundaryFinder::Grapheme, text);
  before.setPosition(cursor);
  // A cursor inside a cluster moves forward to the cluster's end, so the removal below takes that
  // cluster whole.
  if (!before.isAtBoundary()) cursor = int(before.toNextBoundary());
  int start = cursor;
  while (excess > 0 && start > 0) {
    start = int(before.toPreviousBoundary());
    --excess;
  }
  text.remove(start, cursor - start);
  cursor = start;
  // Reached when too little text stood before the cursor: "abcdef" with cursor 1 and limit 4 loses
  // "a" first, then "f", leaving "bcde" with cursor 0. A new finder is needed because the text has
  // changed.
  if (excess > 0) {
    // What is left over lies after the cursor: drop it from the end.
    QTextBoundaryFinder after(QTextBoundaryFinder::Grapheme, text);
    after.toEnd();
    int end = int(text.size());
    while (excess > 0 && end > cursor) {
      end = int(after.toPreviousBoundary());
      --excess;
    }
    text.truncate(end);
  }
  return {std::move(text), cursor};
}

QString providerLabel(const QString& providerId, bool ko) {
  if (providerId == QLatin1String("password"))
    return ko ? QStringLiteral("이메일/비밀번호") : QStringLiteral("Email/Password");
  if (providerId == QLatin1String("google.com")) return QStringLiteral("Google");
  if (providerId == QLatin1String("apple.com")) return QStringLiteral("Apple");
  return providerId;
}

std::optional<DateTime> parseDateString(const QString& text) { return DateTime::tryParse(text); }

QString formatDateYmd(const DateTime& date) {
  const DateTime local = date.toLocal();
  return QStringLiteral("%1-%2-%3")
      .arg(local.year(), 4, 10, QLatin1Char('0'))
      .arg(local.month(), 2, 10, QLatin1Char('0'))
      .arg(local.day(), 2, 10, QLatin1Char('0'));
}

QString joinedDateText(const std::optional<QDateTime>& creationTime,
                       const std::optional<QString>& createdAt, bool ko) {
  // An invalid creation time is treated like a missing one and falls through to the document's
  // text.
  if (creationTime && creationTime->isValid()) {
    return formatDateYmd(
        DateTime::fromMillisecondsSinceEpoch(creationTime->toMSecsSinceEpoch(), false));
  }
  // A text that is present but cannot be parsed ends at the "Unavailable" wording instead of being
  // shown raw.
  if (createdAt && !createdAt->trimmed().isEmpty()) {
    if (const std::optional<DateTime> parsed = parseDateString(*createdAt)) {
      return formatDateYmd(*parsed);
    }
  }
  return ko ? QStringLiteral("확인 불가") : QStringLiteral("Unavailable");
}

QString passwordChangeError(const QString& code, bool ko) {
  if (code == QLatin1String("wrong-password") || code == QLatin1String("invalid-credential"))
    return ko ? QStringLiteral("현재 비밀번호가 올바르지 않습니다.")
              : QStringLiteral("Current password is incorrect.");
  if (code == QLatin1String("weak-password"))
    return ko ? QStringLiteral("새 비밀번호가 너무 약합니다.")
              : QStringLiteral("New password is too weak.");
  if (code == QLatin1String("requires-recent-login"))
    return ko ? QStringLiteral("보안을 위해 다시 로그인 후 시도해주세요.")
              : QStringLiteral("Please sign in again and try for security reasons.");
  if (code == QLatin1String("too-many-requests"))
    return ko ? QStringLiteral("시도 횟수가 많습니다. 잠시 후 다시 시도해주세요.")
              : QStringLiteral("Too many attempts. Please try again later.");
  if (code == QLatin1String("network-request-failed"))
    return ko ? QStringLiteral("네트워크 연결을 확인해주세요.")
              : QStringLiteral("Please check your network connection.");
  if (code == QLatin1String("password-provider-not-linked"))
    return ko ? QStringLiteral("이 계정은 이메일/비밀번호 로그인 계정이 아닙니다.")
              : QStringLiteral("This account is not an email/password account.");
  if (code == QLatin1String("no-current-user"))
    return ko ? QStringLiteral("로그인 정보를 찾을 수 없습니다.")
              : QStringLiteral("No active login session found.");
  // The raw code is kept at the end of the message, so an unmapped error can still be told apart.
  return (ko ? QStringLiteral("비밀번호 변경 실패: ")
             : QStringLiteral("Password change failed: ")) +
         code;
}

QString deletionAuthError(const QString& code, bool ko) {
  if (code == QLatin1String("wrong-password") || code == QLatin1String("invalid-credential"))
    return ko ? QStringLiteral("비밀번호가 올바르지 않습니다.")
              : QStringLiteral("Incorrect password.");
  if (code == QLatin1String("too-many-requests"))
    return ko ? QStringLiteral("시도 횟수 초과. 잠시 후 다시 시도해주세요.")
              : QStringLiteral("Too many attempts. Try again later.");
  if (code == QLatin1String("network-request-failed"))
    return ko ? QStringLiteral("네트워크 연결을 확인해주세요.")
              : QStringLiteral("Check your network connection.");
  return (ko ? QStringLiteral("인증 실패: ") : QStringLiteral("Auth failed: ")) + code;
}

bool deletionConfirmed(const QString& text) {
  const QString trimmed = text.trimmed();
  return trimmed == QLatin1String("DELETE") || trimmed == QStringLiteral("삭제");
}

// Unlike formatDateYmd, this does not convert to local time: 2025-01-31T23:30:00Z stays
// 2025-01-31, where a device at UTC+9 would get 2025-02-01 from the other function.
QString pendingDate(const DateTime& value) {
  return QStringLiteral("%1-%2-%3")
      .arg(value.year())
      .arg(value.month(), 2, 10, QLatin1Char('0'))
      .arg(value.day(), 2, 10, QLatin1Char('0'));
}

}  // namespace vt::account_texts
