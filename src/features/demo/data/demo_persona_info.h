#pragma once

#include <QString>

namespace vt {

// One demo persona: a prepared sample account that can be read but not changed.
struct DemoPersonaInfo {
  QString slug;  // lower case; "kr-" marks the Korean personas
  QString displayName;
  QString email;  // lower case; deployment configuration, empty when not configured
  QString uid;    // deployment configuration, empty when not configured
};

}  // namespace vt
