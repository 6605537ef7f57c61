// The fake Cloud Firestore service in a process of its own, for a test that loads the database
// client module (the module's protocol types must not meet the fake's in one process). Prints its
// host; then each line read from standard input is the path of a document that another client
// changes ("hours" 7); the process ends when its standard input closes.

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
    std::string path;
    while (std::getline(std::cin, path)) {
      service.deliverChange(QString::fromStdString(path),
                            vt::firestore::ValueMap{{"hours", vt::firestore::Value(7)}});
    }
    std::_Exit(0);
  }).detach();
  return app.exec();
}
