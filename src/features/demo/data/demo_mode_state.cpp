/*
 * Words the read-only notice in Korean or English and compares two states by value.
 */
#include "features/demo/data/demo_mode_state.h"

namespace vt {

QString DemoModeState::readOnlyMessage(bool isKo) const {
  if (isKo) {
    const QString name = persona ? persona->displayName : QStringLiteral("샘플");
    return QStringLiteral("현재 [") + name +
           QStringLiteral("] 샘플 모드입니다. 둘러보기만 가능하며 수정은 저장되지 않습니다.");
  }
  const QString name = persona ? persona->displayName : QStringLiteral("Demo");
  return QStringLiteral("You are viewing the [") + name +
         QStringLiteral("] sample. You can explore, but edits are not saved.");
}

bool operator==(const DemoModeState& a, const DemoModeState& b) {
  // Comparing presence first makes the dereferences below valid for both sides. The persona is
  // then compared field by field, so a field added to DemoPersonaInfo must be added here as well.
  if (a.isReadOnly != b.isReadOnly || a.persona.has_value() != b.persona.has_value()) return false;
  if (!a.persona) return true;
  return a.persona->slug == b.persona->slug && a.persona->displayName == b.persona->displayName &&
         a.persona->email == b.persona->email && a.persona->uid == b.persona->uid;
}

}  // namespace vt
