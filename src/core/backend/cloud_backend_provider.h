#pragma once

#include "core/backend/cloud_backend.h"
#include "platform/state/provider.h"

#include <memory>

namespace vt {

// The app's cloud backend: the desktop implementation unless overridden (tests).
inline const Provider<std::shared_ptr<CloudBackend>> cloudBackendProvider(
    "cloudBackendProvider",
    [](Ref&) -> std::shared_ptr<CloudBackend> { return std::make_shared<DesktopCloudBackend>(); });

}  // namespace vt
