#pragma once

#include "platform/async/stream.h"
#include "platform/state/async_value.h"
#include "platform/state/provider_base.h"
#include "platform/state/ref.h"
#include "platform/state/selection.h"

#include <functional>
#include <memory>
#include <utility>

namespace vt {

namespace detail {

template <typename T>
class StreamElement : public Element<AsyncValue<T>> {
 public:
  explicit StreamElement(std::function<Stream<T>(Ref&)> builder) : builder_(std::move(builder)) {}

 protected:
  AsyncValue<T> compute(Ref& ref) override {
    try {
      stream_ = builder_(ref);
    } catch (...) {
      stream_ = Stream<T>();
      return AsyncValue<T>::error(std::current_exception());
    }
    return AsyncValue<T>::loading();
  }

  [[nodiscard]] bool alwaysNotify() const override { return true; }

  void afterBuild() override {
    std::weak_ptr<ElementBase> weak = this->weak_from_this();
    const std::uint64_t generation = this->generation();
    auto deliver = [weak, generation](AsyncValue<T> value) {
      auto element = weak.lock();
      if (!element || element->isDisposed() || element->generation() != generation) return;
      static_cast<StreamElement&>(*element).setValue(std::move(value));
    };
    subscription_ =
        stream_.listen([deliver](const T& v) { deliver(AsyncValue<T>::data(v)); },
                       [deliver](std::exception_ptr e) { deliver(AsyncValue<T>::error(e)); });
    stream_ = Stream<T>();
  }

  void teardown() override { subscription_.cancel(); }

 private:
  std::function<Stream<T>(Ref&)> builder_;
  Stream<T> stream_;
  Subscription subscription_;
};

}  // namespace detail

// A provider that follows a stream, as an AsyncValue<T>: loading until the first event, then the
// latest value or the error. It listens from its first build until it rebuilds (a new stream from
// the builder; the old one is cancelled) or is disposed; a late listener gets the current value.
template <typename T>
class StreamProvider : public ProviderBase {
 public:
  using Value = AsyncValue<T>;
  using Builder = std::function<Stream<T>(Ref&)>;

  StreamProvider(QString name, Builder builder, Lifetime lifetime = Lifetime::keepAlive)
      : ProviderBase(std::move(name), lifetime), builder_(std::move(builder)) {}

  [[nodiscard]] Override overrideWith(Builder builder) const {
    return Override(*this,
                    [builder]() { return std::make_shared<detail::StreamElement<T>>(builder); });
  }

  template <typename F>
  [[nodiscard]] Selection<StreamProvider, F> select(F f) const {
    return Selection<StreamProvider, F>(*this, std::move(f));
  }

  [[nodiscard]] std::shared_ptr<detail::ElementBase> createElement() const override {
    return std::make_shared<detail::StreamElement<T>>(builder_);
  }

 private:
  Builder builder_;
};

}  // namespace vt
