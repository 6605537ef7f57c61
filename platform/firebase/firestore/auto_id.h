#pragma once

#include <QString>

namespace vt::firestore {

// A new document id as the Firebase SDKs make them: 20 characters drawn uniformly from
// [A-Za-z0-9] with the system's random source. Thread-safe.
[[nodiscard]] QString autoId();

}  // namespace vt::firestore
