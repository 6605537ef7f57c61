/*
 * Hands out the client factory's address without making a client.
 */
#include "platform/firebase/firestore/grpc_firestore_module.h"

#include "platform/firebase/firestore/grpc_firestore.h"

// The unmangled name must equal kGrpcFirestoreFactorySymbol.
extern "C" __attribute__((visibility("default"))) vt::firestore::FirestoreFactoryFunction*
vtGrpcFirestoreFactory() {
  return &vt::firestore::createGrpcFirestore;
}
