#pragma once

#include "platform/firebase/firestore/firestore.h"
#include "platform/firebase/firestore/firestore_settings.h"

#include <memory>

// The gRPC client also ships as a module of its own (libvt_firestore_grpc.so beside the
// executable), so a start of the app does not load gRPC, protobuf and Abseil before its first
// frame: the host loads the module when the first database client is made.

namespace vt::firestore {

using FirestoreFactoryFunction = std::shared_ptr<Firestore>(FirestoreSettings settings);

// The module's file name, and the one function it exports: it returns the module's factory.
inline constexpr const char* kGrpcFirestoreModule = "libvt_firestore_grpc.so";
inline constexpr const char* kGrpcFirestoreFactorySymbol = "vtGrpcFirestoreFactory";

}  // namespace vt::firestore

extern "C" {
using VtGrpcFirestoreFactoryEntry = vt::firestore::FirestoreFactoryFunction*();
}
