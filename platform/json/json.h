#pragma once

#include <nlohmann/json.hpp>

namespace vt {

// JSON values and string-keyed record maps. Insertion order is kept (stored texts and cloud
// payloads depend on it) and integers stay distinct from reals.
using Json = nlohmann::ordered_json;

}  // namespace vt
