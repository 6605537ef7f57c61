/*
 * Sends debug lines to one process-wide sink, or to standard error when the sink is empty. setSink
 * and debug share a slot guarded by a mutex. Capture builds on setSink: its own sink records a
 * line, then passes it to the sink that was there before.
 */
#include "platform/logging/log.h"

#include "platform/async/mutex.h"

#include <cstdio>
#include <memory>

namespace vt::log {
namespace {

// The current sink, replaced and read from any thread.
struct SinkSlot {
  Mutex mutex;
  Sink sink VT_GUARDED_BY(mutex);
};

SinkSlot& sinkSlot() {
  // Made at first use, so it is ready even for lines logged while other statics are being set up.
  static SinkSlot slot;
  return slot;
}

void writeToStderr(const QString& line) {
  const QByteArray bytes = line.toUtf8();
  std::fprintf(stderr, "%s\n", bytes.constData());
  std::fflush(stderr);
}

}  // namespace

void debug(const QString& line) {
  Sink sink;
  {
    SinkSlot& slot = sinkSlot();
    const MutexLock lock(slot.mutex);
    // Copied so that the sink runs without the lock: a slow sink does not hold up other threads
    // here, and a sink may call setSink.
    sink = slot.sink;
  }
  if (sink) {
    sink(line);
  } else {
    writeToStderr(line);
  }
}

Sink setSink(Sink sink) {
  SinkSlot& slot = sinkSlot();
  const MutexLock lock(slot.mutex);
  Sink previous = std::move(slot.sink);
  slot.sink = std::move(sink);
  return previous;
}

struct Capture::State {
  mutable Mutex mutex;
  QStringList lines VT_GUARDED_BY(mutex);
};

Capture::Capture() : state_(std::make_unique<State>()) {
  State* state = state_.get();
  auto forward = std::make_shared<Sink>();
  previous_ = setSink([state, forward](const QString& line) {
    {
      const MutexLock lock(state->mutex);
      state->lines.append(line);
    }
    if (*forward) {
      (*forward)(line);
    } else {
      writeToStderr(line);
    }
  });
  *forward = previous_;
}

// Puts back the sink found at construction, so nested captures must end in reverse order, the
// inner one first.
Capture::~Capture() { setSink(previous_); }

QStringList Capture::lines() const {
  const MutexLock lock(state_->mutex);
  return state_->lines;
}

bool Capture::contains(const QString& fragment) const {
  const MutexLock lock(state_->mutex);
  for (const QString& line : state_->lines) {
    if (line.contains(fragment)) return true;
  }
  return false;
}

void Capture::clear() {
  const MutexLock lock(state_->mutex);
  state_->lines.clear();
}

}  // namespace vt::log
