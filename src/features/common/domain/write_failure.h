#pragma once

#include <QString>

#include <exception>

namespace vt {

// What a user can do something about when a write to the local database failed: "disk full",
// "the database is read-only" or "the database is in use by another program" (Korean texts when
// `korean`), from the SQLite result code the error carries; empty for any other error.
[[nodiscard]] QString writeFailureCause(const std::exception_ptr& error, bool korean);

// "Save failed. Please try again." (or its Korean text), followed by the cause in brackets when
// there is one.
[[nodiscard]] QString saveFailedMessage(const QString& cause, bool korean);

}  // namespace vt
