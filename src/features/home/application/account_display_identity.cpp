/*
 * Turns a raw display name and e-mail into an identity whose fields are either non-empty trimmed
 * text or absent, so the greeting and menu texts need to test only for presence. That holds for
 * identities made by the builder; one filled by hand skips the trimming.
 */
#include "features/home/application/account_display_identity.h"

namespace vt {
namespace {

std::optional<QString> trimmedOrNone(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  QString trimmed = text->trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  return trimmed;
}

}  // namespace

AccountDisplayIdentity buildAccountDisplayIdentity(const std::optional<QString>& displayName,
                                                   const std::optional<QString>& email) {
  AccountDisplayIdentity identity;
  identity.nickname = trimmedOrNone(displayName);
  identity.email = trimmedOrNone(email);
  if (identity.email) {
    const qsizetype at = identity.email->indexOf(QLatin1Char('@'));
    // Without an "@" the index is -1 and the whole e-mail serves as the local part. With "@" at
    // index 0, left(0) is empty and becomes none.
    identity.emailLocalPart = trimmedOrNone(at < 0 ? *identity.email : identity.email->left(at));
  }
  return identity;
}

QString AccountDisplayIdentity::heroGreeting(bool isKo) const {
  const std::optional<QString> name = nickname ? nickname : emailLocalPart;
  if (!name) {
    return isKo ? QStringLiteral("오늘의 기분 좋은 몰입을 응원해요.")
                : QStringLiteral("Rooting for your flow today.");
  }
  return (isKo ? QStringLiteral("오늘의 기분 좋은 몰입을 응원해요, ")
               : QStringLiteral("Rooting for your flow today, ")) +
         *name;
}

QString AccountDisplayIdentity::menuLabel(bool isKo) const {
  if (nickname && email) return *nickname + QLatin1Char('(') + *email + QLatin1Char(')');
  if (nickname) return *nickname;
  if (email) return *email;
  return isKo ? QStringLiteral("(이메일 없음)") : QStringLiteral("(no email)");
}

}  // namespace vt
