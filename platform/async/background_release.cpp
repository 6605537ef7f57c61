#include "platform/async/background_release.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QThreadPool>

namespace vt {

namespace {

// Holds the only reference until it runs, so the object ends on the pool thread and never in a
// copy left behind on the caller's.
class Release final : public QRunnable {
 public:
  explicit Release(std::shared_ptr<const void> owned) : owned_(std::move(owned)) {}
  void run() override { owned_.reset(); }

 private:
  std::shared_ptr<const void> owned_;
};

}  // namespace

void releaseInBackground(std::shared_ptr<const void> owned) {
  if (!owned) return;
  if (!QCoreApplication::instance()) return;  // `owned` goes here, at once
  QThreadPool::globalInstance()->start(new Release(std::move(owned)));
}

}  // namespace vt
