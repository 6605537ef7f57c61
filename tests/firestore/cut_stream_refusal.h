#pragma once

#include "platform/firebase/firestore/firestore_error.h"
#include "tests/support/wait.h"

#include <QString>
#include <QtGlobal>

namespace vt::test {

// The emulator's refusal of a write it applied, when a listen stream it handed the write to had
// been cut meanwhile (a relay cutting or stalling a client's connections, a connection that
// dropped). The refusal names the emulator's own failure, not the write's.
inline bool refusedForACutStream(const vt::firestore::FirestoreError& error) {
  const QString text = QString::fromUtf8(error.what());
  return (error.code() == "cancelled" && text.contains(QStringLiteral("call already cancelled"))) ||
         (error.code() == "unknown" &&
          (text == QStringLiteral("Unknown error.") ||
           text.contains(QStringLiteral("Stream is already completed"))));
}

// Runs `send` (a write of plain fields, so sending it again changes nothing) again while the
// emulator refuses it for a cut stream, up to a few times.
template <class Send>
void sendAgainWhileRefusedForACutStream(Send send) {
  constexpr int kTries = 5;
  for (int tries = 1;; ++tries) {
    try {
      send();
      return;
    } catch (const vt::firestore::FirestoreError& error) {
      if (tries == kTries || !refusedForACutStream(error)) throw;
      qWarning("a write refused for a cut stream, sent again: %s", error.what());
      spin(200 * tries);
    }
  }
}

}  // namespace vt::test
