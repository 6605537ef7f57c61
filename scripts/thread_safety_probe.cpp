// Compiled by scripts/test.sh with the thread-safety check's flags, where it must be refused: a
// member guarded by a mutex is written without holding it. Proves that the check is switched on
// and that the annotations expand.
#include "platform/async/mutex.h"

struct Counter {
  vt::Mutex mutex;
  int value VT_GUARDED_BY(mutex) = 0;

  void addWithoutTheLock() { ++value; }
};

int main() {
  Counter counter;
  counter.addWithoutTheLock();
  return 0;
}
