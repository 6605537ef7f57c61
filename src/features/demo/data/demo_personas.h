#pragma once

#include "features/demo/data/demo_persona_info.h"

#include <QString>

#include <optional>

namespace vt {

// Look-ups in DemoPersonaTable::current(). Any thread.

// The first persona, in table order, whose user id equals `uid` exactly or whose e-mail equals
// `email` lower-cased (not trimmed); none when nothing matches.
[[nodiscard]] std::optional<DemoPersonaInfo> demoPersonaForUidOrEmail(
    const std::optional<QString>& email, const std::optional<QString>& uid);

// True exactly when demoPersonaForUidOrEmail finds a persona.
[[nodiscard]] bool isDemoAccount(const std::optional<QString>& email,
                                 const std::optional<QString>& uid);

// The persona of the slug, trimmed and lower-cased; none for none or an unknown slug.
[[nodiscard]] std::optional<DemoPersonaInfo> demoPersonaForSlug(const std::optional<QString>& slug);

}  // namespace vt
