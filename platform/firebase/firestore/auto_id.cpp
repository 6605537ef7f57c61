/*
 * Builds document ids one character at a time from the system's random generator.
 */
#include "platform/firebase/firestore/auto_id.h"

#include <QRandomGenerator>

namespace vt::firestore {

QString autoId() {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // Leaves out the terminating NUL, so bounded(kSize) yields 0 to 61.
  static constexpr quint32 kSize = sizeof(kAlphabet) - 1;  // 62
  QString id;
  id.reserve(20);
  QRandomGenerator* random = QRandomGenerator::system();
  for (int i = 0; i < 20; ++i) id += QChar(kAlphabet[random->bounded(kSize)]);
  return id;
}

}  // namespace vt::firestore
