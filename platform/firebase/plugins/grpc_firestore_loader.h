#pragma once

#include "platform/firebase/firestore/firestore.h"
#include "platform/firebase/firestore/firestore_settings.h"

#include <memory>

namespace vt::firebase {

// The host's database client factory. The client it returns loads the gRPC client module (from
// the executable's folder, else the build's runtime folder) at its first request and hands every
// request to the module's client; making it costs nothing, so setting up the cloud client at
// start-up does not load gRPC. A request throws firestore::FirestoreError "unavailable" when the
// module cannot be loaded. UI thread only.
[[nodiscard]] std::shared_ptr<firestore::Firestore> createGrpcFirestoreFromModule(
    firestore::FirestoreSettings settings);

}  // namespace vt::firebase
