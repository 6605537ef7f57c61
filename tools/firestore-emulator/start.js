// Starts the Firestore emulator (gRPC, google.firestore.v1) on 127.0.0.1 only: the package's own
// start() binds every interface. Usage: node start.js [port]; port 0 (the default) picks a free
// one. Prints "firestore emulator: listening on 127.0.0.1:<port>" once it accepts connections.
"use strict";

const { Server, ServerCredentials } = require("@grpc/grpc-js");
const { FirestoreState } = require("@firestore-emulator/server");
const {
  FirestoreServiceV1Impl,
} = require("@firestore-emulator/server/dist/server/FirestoreServiceV1Impl");

const port = Number(process.argv[2] || 0);
const server = new Server();
server.addService(FirestoreServiceV1Impl.definition, new FirestoreServiceV1Impl(new FirestoreState()));
server.bindAsync(`127.0.0.1:${port}`, ServerCredentials.createInsecure(), (error, bound) => {
  if (error) {
    console.error(`firestore emulator: cannot listen on 127.0.0.1:${port}: ${error.message}`);
    process.exit(1);
  }
  console.log(`firestore emulator: listening on 127.0.0.1:${bound}`);
});

for (const signal of ["SIGINT", "SIGTERM"]) {
  process.on(signal, () => {
    server.forceShutdown();
    process.exit(0);
  });
}
