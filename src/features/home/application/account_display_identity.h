#pragma once

#include <QString>

#include <optional>

namespace vt {

// The signed-in user's display identity, as the home hub's greeting and account menu show it.
// Plain value.
struct AccountDisplayIdentity {
  std::optional<QString> nickname;
  std::optional<QString> email;
  std::optional<QString> emailLocalPart;

  // "Rooting for your flow today, " / "오늘의 기분 좋은 몰입을 응원해요, " followed by the
  // nickname, else the e-mail's local part; without either the sentence ends with a full stop.
  [[nodiscard]] QString heroGreeting(bool isKo) const;
  // "nickname(email)" when both exist, else the nickname, else the e-mail, else "(no email)" /
  // "(이메일 없음)".
  [[nodiscard]] QString menuLabel(bool isKo) const;

  friend bool operator==(const AccountDisplayIdentity&, const AccountDisplayIdentity&) = default;
};

// Both texts trimmed, an empty text counted as none; the local part is the trimmed text before the
// first "@" of the e-mail (none when that is empty).
[[nodiscard]] AccountDisplayIdentity buildAccountDisplayIdentity(
    const std::optional<QString>& displayName, const std::optional<QString>& email);

}  // namespace vt
