/*
 * Finds personas by scanning the current table from the top. Each look-up holds its own pointer to
 * the table and returns a copy, so a later install() does not affect the result.
 */
#include "features/demo/data/demo_personas.h"

#include "features/demo/data/demo_persona_table.h"

namespace vt {

std::optional<DemoPersonaInfo> demoPersonaForUidOrEmail(const std::optional<QString>& email,
                                                        const std::optional<QString>& uid) {
  const std::optional<QString> lowered =
      email ? std::optional<QString>(email->toLower()) : std::nullopt;
  const auto table = DemoPersonaTable::current();
  for (const auto& persona : table->personas()) {
    // An unconfigured persona (empty id or e-mail) matches nothing.
    if (uid && !persona.uid.isEmpty() && *uid == persona.uid) return persona;
    // Both tests run per persona, so table order outranks the kind of match: an e-mail of
    // "developer" beats a uid of "academic".
    if (lowered && !persona.email.isEmpty() && *lowered == persona.email) return persona;
  }
  return std::nullopt;
}

bool isDemoAccount(const std::optional<QString>& email, const std::optional<QString>& uid) {
  return demoPersonaForUidOrEmail(email, uid).has_value();
}

std::optional<DemoPersonaInfo> demoPersonaForSlug(const std::optional<QString>& slug) {
  if (!slug) return std::nullopt;
  // For example, " KR-Developer " becomes "kr-developer".
  const QString key = slug->trimmed().toLower();
  const auto table = DemoPersonaTable::current();
  for (const auto& persona : table->personas()) {
    if (persona.slug == key) return persona;
  }
  return std::nullopt;
}

}  // namespace vt
