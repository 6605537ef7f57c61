/*
 * Subscribes to a stream on construction and collects its values and its latest error in a shared
 * state. Tests then run the event loop until that state meets a condition, or inspect it directly.
 */
#pragma once

#include "platform/async/stream.h"
#include "platform/errors/error.h"

#include <QTest>

#include <exception>
#include <memory>
#include <vector>

namespace vt::test {

// Listens to a stream for its own life and keeps what the stream delivered.
template <typename T>
class StreamRecorder {
 public:
  explicit StreamRecorder(const Stream<T>& stream) : state_(std::make_shared<State>()) {
    // The handlers hold the state, not the recorder, so they never refer to a destroyed recorder.
    auto state = state_;
    subscription_ = stream.listen([state](const T& value) { state->values.push_back(value); },
                                  [state](std::exception_ptr error) { state->error = error; });
  }

  // Waits until the latest value satisfies `ok`.
  template <typename P>
  [[nodiscard]] bool waitForLatest(P ok, int timeoutMs = 10000) const {
    // Only the newest value counts: a match that was already superseded is missed. A stream error
    // does not end the wait early.
    return QTest::qWaitFor(
        [this, &ok] { return !state_->values.empty() && ok(state_->values.back()); }, timeoutMs);
  }
  [[nodiscard]] bool waitForCount(std::size_t count, int timeoutMs = 10000) const {
    return QTest::qWaitFor([this, count] { return state_->values.size() >= count; }, timeoutMs);
  }

  // Refers to the live vector, which can grow whenever the event loop runs.
  [[nodiscard]] const std::vector<T>& values() const { return state_->values; }
  [[nodiscard]] bool failed() const { return state_->error != nullptr; }
  [[nodiscard]] QString errorText() const {
    return state_->error ? describeError(state_->error) : QString();
  }
  void cancel() { subscription_.cancel(); }

 private:
  struct State {
    std::vector<T> values;
    std::exception_ptr error;
  };
  std::shared_ptr<State> state_;
  Subscription subscription_;
};

}  // namespace vt::test
