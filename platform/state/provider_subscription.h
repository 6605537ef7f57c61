#pragma once

#include <functional>

namespace vt {

// A listener's hold on a provider (ProviderContainer::listen). Closing or destroying it removes
// the listener; after the container is gone it does nothing. Move-only; UI thread.
class ProviderSubscription {
 public:
  ProviderSubscription() = default;
  explicit ProviderSubscription(std::function<void()> close) : close_(std::move(close)) {}
  ProviderSubscription(const ProviderSubscription&) = delete;
  ProviderSubscription& operator=(const ProviderSubscription&) = delete;
  ProviderSubscription(ProviderSubscription&& other) noexcept : close_(std::move(other.close_)) {
    other.close_ = nullptr;
  }
  ProviderSubscription& operator=(ProviderSubscription&& other) noexcept {
    if (this != &other) {
      close();
      close_ = std::move(other.close_);
      other.close_ = nullptr;
    }
    return *this;
  }
  ~ProviderSubscription() { close(); }

  void close() {
    auto close = std::move(close_);
    close_ = nullptr;
    if (close) close();
  }

  // True until closed by its holder (also after the container is gone).
  [[nodiscard]] bool active() const { return static_cast<bool>(close_); }

 private:
  std::function<void()> close_;
};

}  // namespace vt
