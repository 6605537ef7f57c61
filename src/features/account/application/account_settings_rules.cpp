/*
 * Decides from typed text alone whether a nickname or password change may go out, and returns the
 * cleaned values together with the message to show if not. The checks run in a fixed order and the
 * first that fails supplies the message. Callers must look at the refusal before they use the
 * cleaned values, which are filled in either way.
 */
#include "features/account/application/account_settings_rules.h"

#include "features/account/application/account_profile.h"
#include "features/account/application/account_texts.h"

namespace vt::account_rules {
namespace {

QString pick(bool ko, const QString& k, const QString& e) { return ko ? k : e; }

}  // namespace

PasswordChange checkPasswordChange(const QString& current, const QString& next,
                                   const QString& confirm, bool ko) {
  PasswordChange change{current.trimmed(), next.trimmed(), std::nullopt};
  const QString confirmed = confirm.trimmed();
  // Emptiness is tested before length, so a blank new password gets the "enter" message and not
  // the "6 characters" one.
  if (change.current.isEmpty() || change.next.isEmpty() || confirmed.isEmpty()) {
    change.refusal = pick(ko, QStringLiteral("현재 비밀번호와 새 비밀번호를 모두 입력해주세요."),
                          QStringLiteral("Please enter current and new passwords."));
  } else if (change.next.size() < kPasswordMinLength) {
    change.refusal = pick(ko, QStringLiteral("새 비밀번호는 6자 이상이어야 합니다."),
                          QStringLiteral("New password must be at least 6 characters."));
  } else if (change.next != confirmed) {
    change.refusal = pick(ko, QStringLiteral("새 비밀번호가 일치하지 않습니다."),
                          QStringLiteral("New passwords do not match."));
  }
  return change;
}

NicknameSave checkNicknameSave(const QString& typed, const QString& stored, bool ko) {
  NicknameSave save{normalizeAccountDisplayName(typed), std::nullopt};
  // The limit counts UTF-16 units, so 13 emoji of two units each make 26 and are refused, although
  // the field counts 13 characters.
  if (save.name && save.name->size() > account_texts::kNicknameMaxLength) {
    save.refusal = pick(ko, QStringLiteral("닉네임은 24자 이하로 입력해주세요."),
                        QStringLiteral("Nickname must be 24 characters or fewer."));
  } else if (save.name.value_or(QString()) == stored) {
    save.refusal = pick(ko, QStringLiteral("변경된 닉네임이 없습니다."),
                        QStringLiteral("No nickname changes to save."));
  }
  return save;
}

bool nicknameRemovalWrites(const QString& stored, const QString& typed) {
  return !stored.isEmpty() || !typed.trimmed().isEmpty();
}

}  // namespace vt::account_rules
