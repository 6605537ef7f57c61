// The cloud of bench/memory: the fake Cloud Firestore service of the tests, empty, in a process
// of its own. Prints its host, then serves until its standard input closes.

#include "tests/firestore/fake/fake_firestore.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  static vt::test::FakeFirestore service;
  std::printf("%s\n", service.host().toUtf8().constData());
  std::fflush(stdout);
  std::thread([] {
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    std::_Exit(0);
  }).detach();
  return app.exec();
}
