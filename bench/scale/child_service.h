#pragma once

// The service process of a benchmark: prints the host its parent connects to, then serves until
// the parent closes its standard input (or ends), so no service outlives its bench.

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

namespace vt::bench {

inline int serveUntilParentCloses(QCoreApplication& app, const QString& host) {
  std::printf("%s\n", host.toUtf8().constData());
  std::fflush(stdout);
  std::thread([] {
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    std::_Exit(0);
  }).detach();
  return app.exec();
}

}  // namespace vt::bench
