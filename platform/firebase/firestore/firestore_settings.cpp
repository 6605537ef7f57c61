/*
 * Builds the settings of a project from the defaults, switching host, encryption and timings
 * together when the environment names an emulator.
 */
#include "platform/firebase/firestore/firestore_settings.h"

#include <QProcessEnvironment>

namespace vt::firestore {

FirestoreSettings FirestoreSettings::forProject(const QString& projectId, IdTokenProvider idToken) {
  FirestoreSettings settings;
  settings.projectId = projectId;
  settings.idToken = std::move(idToken);
  const QString emulator =
      QProcessEnvironment::systemEnvironment().value(QStringLiteral("FIRESTORE_EMULATOR_HOST"));
  // A blank variable counts as unset. The keepalive of 310000 ms is ten seconds above the
  // emulator's five-minute ping limit.
  if (!emulator.trimmed().isEmpty()) {
    settings.host = emulator.trimmed();
    settings.useTls = false;
    settings.listenConfirmDelay = std::chrono::milliseconds(1000);
    settings.keepaliveTime = std::chrono::milliseconds(310000);
  }
  return settings;
}

}  // namespace vt::firestore
