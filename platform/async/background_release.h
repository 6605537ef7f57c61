#pragma once

#include <memory>
#include <utility>

namespace vt {

// Destroys `owned` on a thread of Qt's global pool, so that freeing a large structure (a
// listener's view of a whole collection) costs the calling thread nothing. The caller hands
// over its last reference: nothing may reach the object afterwards, and its destruction must
// need nothing of the calling thread (no QObject, no widget, no open database). The pool is
// waited for when the application object is destroyed, so a release handed over before then
// finishes before the process ends; without an application object the object is destroyed at
// once on the calling thread. Any thread.
void releaseInBackground(std::shared_ptr<const void> owned);

template <typename T>
void releaseInBackground(std::unique_ptr<T> owned) {
  releaseInBackground(std::shared_ptr<const void>(std::move(owned)));
}

}  // namespace vt
