#pragma once

#include <string_view>

namespace vt::firebase {

// The file storage plug-in's channel. The app uses no file storage; the channel exists so that
// the plug-in answers as present.
class FirebaseStorageApi {
 public:
  static constexpr std::string_view kChannel = "vantrel.firebase_storage";

  virtual ~FirebaseStorageApi() = default;
};

}  // namespace vt::firebase
