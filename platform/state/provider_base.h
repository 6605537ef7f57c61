#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace vt {

namespace detail {
class ElementBase;
}

// How long a provider's state lives in a container once created.
enum class Lifetime {
  // Until the container is destroyed.
  keepAlive,
  // While something watches or listens to it: it is disposed on a later turn of the event loop
  // once nothing does (a plain read does not keep it).
  autoDispose,
};

// The identity of one provider. Providers are declared once (usually as `inline const` globals)
// and never copied: a container keys the provider's state by the provider object's address.
class ProviderBase {
 public:
  ProviderBase(QString name, Lifetime lifetime) : name_(std::move(name)), lifetime_(lifetime) {}
  virtual ~ProviderBase() = default;
  ProviderBase(const ProviderBase&) = delete;
  ProviderBase& operator=(const ProviderBase&) = delete;

  [[nodiscard]] const QString& name() const { return name_; }
  [[nodiscard]] Lifetime lifetime() const { return lifetime_; }

  // A new, unbuilt state for this provider (used by the container).
  [[nodiscard]] virtual std::shared_ptr<detail::ElementBase> createElement() const = 0;

 private:
  QString name_;
  Lifetime lifetime_;
};

// Replaces one provider's builder in one container (the start-up overrides). Made by the
// providers' overrideWith / overrideWithValue.
class Override {
 public:
  using Factory = std::function<std::shared_ptr<detail::ElementBase>()>;

  Override(const ProviderBase& provider, Factory factory)
      : provider_(&provider), factory_(std::move(factory)) {}

  [[nodiscard]] const ProviderBase& provider() const { return *provider_; }
  [[nodiscard]] std::shared_ptr<detail::ElementBase> createElement() const { return factory_(); }

 private:
  const ProviderBase* provider_;
  Factory factory_;
};

}  // namespace vt
