#pragma once

#include <QString>

#include <string_view>

namespace vt::engine {

// The SQLite library's channel: which SQLite library the host ships. Thread-safe.
class Sqlite3LibraryApi {
 public:
  static constexpr std::string_view kChannel = "vantrel.sqlite3_library";

  virtual ~Sqlite3LibraryApi() = default;

  // The library's version text, e.g. "3.40.1".
  [[nodiscard]] virtual QString version() const = 0;
  // The version as SQLite's number, e.g. 3040001.
  [[nodiscard]] virtual int versionNumber() const = 0;
  // The check-in the library was built from (date, time and hash).
  [[nodiscard]] virtual QString sourceId() const = 0;
};

}  // namespace vt::engine
