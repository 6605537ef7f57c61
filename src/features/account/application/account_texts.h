#pragma once

#include "core/utils/date_time.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vt {

// The account screens' rules and texts in the app language (Korean when `ko`). Pure functions.
namespace account_texts {

// The longest nickname: the field takes this many characters (as a user sees them: an emoji or
// a decomposed Hangul syllable is one), the save this many UTF-16 code units.
inline constexpr int kNicknameMaxLength = 24;

// The characters a user sees in `text` (grapheme clusters).
[[nodiscard]] int characterCount(const QString& text);

// A text with its cursor position.
struct EditedText {
  QString text;
  int cursor = 0;
};
// `text` cut to `maxCharacters` characters: the whole characters over the limit go from just
// before `cursor` (the end of what was inserted there), then from the end; no character is
// split. The cursor stays after what is left of the insertion.
[[nodiscard]] EditedText limitCharacters(QString text, int cursor, int maxCharacters);

// "password" → "이메일/비밀번호" / "Email/Password"; the Google and Apple provider ids →
// "Google", "Apple"; any other id unchanged.
[[nodiscard]] QString providerLabel(const QString& providerId, bool ko);

// An ISO-8601 date-time, or none when the text is not one.
[[nodiscard]] std::optional<DateTime> parseDateString(const QString& text);
// The local calendar date: four-digit year, "-", two-digit month, "-", two-digit day.
[[nodiscard]] QString formatDateYmd(const DateTime& date);
// The joined date: the account's creation time, else "createdAt" when it parses, else
// "확인 불가" / "Unavailable".
[[nodiscard]] QString joinedDateText(const std::optional<QDateTime>& creationTime,
                                     const std::optional<QString>& createdAt, bool ko);

// The password change's message for an authentication error code.
[[nodiscard]] QString passwordChangeError(const QString& code, bool ko);
// The deletion dialog's message for a re-authentication error code.
[[nodiscard]] QString deletionAuthError(const QString& code, bool ko);

// Whether the deletion confirmation text, trimmed, is exactly "DELETE" or "삭제".
[[nodiscard]] bool deletionConfirmed(const QString& text);

// A deletion date as the pending screen writes it: the year (not padded), "-", two-digit month,
// "-", two-digit day of the value in its own zone (UTC for a text that carried a zone, the
// written date for one that did not).
[[nodiscard]] QString pendingDate(const DateTime& value);

}  // namespace account_texts
}  // namespace vt
