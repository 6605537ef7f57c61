/*
 * Builds the element that owns a notifier and passes its state on as the provider's value.
 * compute() creates the notifier and hooks its onChange_, so a later setState() flows into the
 * element's setValue(); teardown() cuts that link before the notifier is disposed. The provider
 * itself holds just the creator and makes such elements on demand.
 */
#pragma once

#include "platform/state/provider_base.h"
#include "platform/state/ref.h"
#include "platform/state/selection.h"
#include "platform/state/state_notifier.h"

#include <functional>
#include <memory>
#include <utility>

namespace vt {

namespace detail {

template <typename N>
class NotifierElement : public Element<typename N::StateType> {
 public:
  using S = typename N::StateType;

  explicit NotifierElement(std::function<std::shared_ptr<N>(Ref&)> create)
      : create_(std::move(create)) {}

  [[nodiscard]] const std::shared_ptr<N>& notifier() const { return notifier_; }

 protected:
  S compute(Ref& ref) override {
    std::shared_ptr<N> created = create_(ref);
    notifier_ = created;
    // Hooked after create_ returns, so a setState() during construction notifies nobody; its
    // result is still returned below. The raw `this` stays valid because teardown() clears the
    // hook.
    notifier_->onChange_ = [this](const S& next) { this->setValue(next); };
    return notifier_->state();
  }

  void teardown() override {
    std::shared_ptr<N> old = std::exchange(notifier_, nullptr);
    if (!old) return;
    // Cleared before dispose() runs, so a setState() there, or later by someone still holding the
    // notifier, cannot reach this element.
    old->onChange_ = nullptr;
    old->mounted_ = false;
    // Called through the base, whose friendship grants access to the protected dispose(); the
    // virtual call still runs N's override.
    static_cast<StateNotifier<S>&>(*old).dispose();
  }

 private:
  std::function<std::shared_ptr<N>(Ref&)> create_;
  std::shared_ptr<N> notifier_;
};

}  // namespace detail

// A provider of a notifier N (derived from StateNotifier<S>) whose value is the notifier's state.
// `watch`, `read` and `listen` give the state; ProviderContainer::notifier and Ref::notifier
// give the notifier. A rebuild creates a new notifier (the old one is disposed).
template <typename N>
class StateNotifierProvider : public ProviderBase {
 public:
  using Notifier = N;
  using Value = typename N::StateType;
  using Creator = std::function<std::shared_ptr<N>(Ref&)>;

  StateNotifierProvider(QString name, Creator create, Lifetime lifetime = Lifetime::keepAlive)
      : ProviderBase(std::move(name), lifetime), create_(std::move(create)) {}

  [[nodiscard]] Override overrideWith(Creator create) const {
    return Override(*this,
                    [create]() { return std::make_shared<detail::NotifierElement<N>>(create); });
  }

  template <typename F>
  [[nodiscard]] Selection<StateNotifierProvider, F> select(F f) const {
    return Selection<StateNotifierProvider, F>(*this, std::move(f));
  }

  [[nodiscard]] std::shared_ptr<detail::ElementBase> createElement() const override {
    return std::make_shared<detail::NotifierElement<N>>(create_);
  }

  // The cast is unchecked: `element` must come from createElement() or overrideWith() of a
  // provider with the same N.
  [[nodiscard]] std::shared_ptr<N> notifierOf(detail::ElementBase& element) const {
    return static_cast<detail::NotifierElement<N>&>(element).notifier();
  }

 private:
  Creator create_;
};

}  // namespace vt
