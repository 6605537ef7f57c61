#pragma once

#include <QString>

#include <optional>

namespace vt {

// What the account settings page checks before it writes the nickname or changes the password,
// with the refusals' messages in the app language (Korean when `ko`). Pure functions.
namespace account_rules {

// The shortest new password.
inline constexpr int kPasswordMinLength = 6;

// A password change as typed: the trimmed current and new passwords, and the refusal shown
// instead of sending it (none when it may be sent). Refused when a field is empty (after
// trimming), when the new password is shorter than kPasswordMinLength, or when its
// confirmation differs.
struct PasswordChange {
  QString current;
  QString next;
  std::optional<QString> refusal;
};
[[nodiscard]] PasswordChange checkPasswordChange(const QString& current, const QString& next,
                                                 const QString& confirm, bool ko);

// A nickname save as typed: the nickname to write (trimmed; none removes it) and the refusal
// shown instead of writing (none when it may be written). Refused when it is longer than
// kNicknameMaxLength UTF-16 code units, or when it equals the stored nickname `stored` (empty
// for none).
struct NicknameSave {
  std::optional<QString> name;
  std::optional<QString> refusal;
};
[[nodiscard]] NicknameSave checkNicknameSave(const QString& typed, const QString& stored, bool ko);

// Whether removing the nickname writes: not when neither a stored nickname nor a typed one
// (other than blanks) exists.
[[nodiscard]] bool nicknameRemovalWrites(const QString& stored, const QString& typed);

}  // namespace account_rules
}  // namespace vt
