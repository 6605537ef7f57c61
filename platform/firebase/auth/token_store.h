#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <optional>

namespace vt::firebase {

// Where the signed-in session (its refresh token and the user's profile) is kept between runs.
// The value is secret: stores keep it where only the user can read it, and never log it. UI
// thread only. Failures throw vt::Error.
class TokenStore {
 public:
  TokenStore() = default;
  TokenStore(const TokenStore&) = delete;
  TokenStore& operator=(const TokenStore&) = delete;
  virtual ~TokenStore() = default;

  // The saved value, or none when nothing is saved.
  [[nodiscard]] virtual QCoro::Task<std::optional<QByteArray>> load() = 0;
  // Replaces the saved value.
  [[nodiscard]] virtual QCoro::Task<> save(QByteArray value) = 0;
  // Forgets the saved value; nothing saved is not an error.
  [[nodiscard]] virtual QCoro::Task<> clear() = 0;
};

}  // namespace vt::firebase
