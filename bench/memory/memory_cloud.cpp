// The cloud of bench/memory: the fake Cloud Firestore service of the tests, empty, in a process
// of its own. Prints its host, then serves until its standard input closes.

#include "bench/scale/child_service.h"
#include "tests/firestore/fake/fake_firestore.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  static vt::test::FakeFirestore service;
  return vt::bench::serveUntilParentCloses(app, service.host());
}
