#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace vt::log {

// Writes one debug line of the system (e.g. "App bootstrap: begin") to the current sink.
// Thread-safe; the default sink is standard error.
void debug(const QString& line);

using Sink = std::function<void(const QString& line)>;

// Replaces the sink; an empty sink restores standard error. Returns the previous sink.
Sink setSink(Sink sink);

// Collects every line written while it lives (tests). Lines still reach the previous sink.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  [[nodiscard]] QStringList lines() const;
  [[nodiscard]] bool contains(const QString& fragment) const;
  void clear();

 private:
  struct State;
  std::unique_ptr<State> state_;
  Sink previous_;
};

}  // namespace vt::log
