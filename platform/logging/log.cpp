#include "platform/logging/log.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <memory>

namespace vt::log {
namespace {

QMutex& sinkMutex() {
  static QMutex mutex;
  return mutex;
}

Sink& currentSink() {
  static Sink sink;
  return sink;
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
    QMutexLocker lock(&sinkMutex());
    sink = currentSink();
  }
  if (sink) {
    sink(line);
  } else {
    writeToStderr(line);
  }
}

Sink setSink(Sink sink) {
  QMutexLocker lock(&sinkMutex());
  Sink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

struct Capture::State {
  mutable QMutex mutex;
  QStringList lines;
};

Capture::Capture() : state_(new State) {
  State* state = state_;
  auto forward = std::make_shared<Sink>();
  previous_ = setSink([state, forward](const QString& line) {
    {
      QMutexLocker lock(&state->mutex);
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

Capture::~Capture() {
  setSink(previous_);
  delete state_;
}

QStringList Capture::lines() const {
  QMutexLocker lock(&state_->mutex);
  return state_->lines;
}

bool Capture::contains(const QString& fragment) const {
  QMutexLocker lock(&state_->mutex);
  for (const QString& line : state_->lines) {
    if (line.contains(fragment)) return true;
  }
  return false;
}

void Capture::clear() {
  QMutexLocker lock(&state_->mutex);
  state_->lines.clear();
}

}  // namespace vt::log
