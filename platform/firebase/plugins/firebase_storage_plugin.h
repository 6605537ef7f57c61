#pragma once

#include "platform/firebase/plugins/firebase_storage_api.h"

namespace vt::firebase {

// The file storage plug-in's channel object. The app stores no files in the cloud, so it offers
// nothing beyond being present.
class FirebaseStoragePlugin final : public FirebaseStorageApi {};

}  // namespace vt::firebase
