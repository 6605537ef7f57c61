#pragma once

#include "platform/firebase/core/firebase_options.h"

#include <QString>

namespace vt::firebase {

// An initialised cloud app: its name and the options it was created with.
struct FirebaseApp {
  // The name of the default app.
  static constexpr const char* kDefaultName = "[DEFAULT]";

  QString name;
  FirebaseOptions options;
};

}  // namespace vt::firebase
