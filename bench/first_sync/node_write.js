// The baseline of the upload figure: the official Node.js Firestore client writes `documents`
// time-block documents into the empty timeBlocks collection of a new user on the emulator named
// by FIRESTORE_EMULATOR_HOST, in batches of 500 merge writes, with `inFlight` commits on their way
// at once (1: each commit awaited before the next). Prints one JSON line:
// {"documents": n, "inFlight": k, "ms": ms, "docsPerSecond": r}. NODE_PATH names the node_modules
// holding the client.
//   node node_write.js <projectId> <uid> <documents> <inFlight>
"use strict";

process.env.METADATA_SERVER_DETECTION = "none";
const { Firestore } = require("@google-cloud/firestore");

const [projectId, uid, documentsText, inFlightText] = process.argv.slice(2);
const documents = Number(documentsText || "100000");
const inFlight = Math.max(1, Number(inFlightText || "1"));
const kBatch = 500;

// The fields of a block as the app sends them.
function block(i) {
  const start = Date.UTC(2025, 0, 1) + i * 30 * 60 * 1000;
  const end = start + 25 * 60 * 1000;
  const id = `block-${String(i).padStart(6, "0")}`;
  return [id, {
    blockId: id,
    title: `Block ${i}`,
    category: "growth",
    priority: 1 + (i % 10),
    startAt: new Date(start).toISOString(),
    endAt: new Date(end).toISOString(),
    startAtMs: start,
    endAtMs: end,
    status: "planned",
    createdAt: "2026-01-01T00:00:00.000Z",
    updatedAt: "2026-01-01T00:00:00.000Z",
  }];
}

(async () => {
  const db = new Firestore({ projectId });
  const collection = db.collection(`users/${uid}/timeBlocks`);
  // One round trip first, so the connection is open before the clock starts.
  await db.doc(`users/${uid}`).get();
  const begin = process.hrtime.bigint();
  let next = 0;
  const worker = async () => {
    while (next < documents) {
      const first = next;
      next = Math.min(documents, next + kBatch);
      const batch = db.batch();
      for (let i = first; i < next; ++i) {
        const [id, fields] = block(i);
        batch.set(collection.doc(id), fields, { merge: true });
      }
      await batch.commit();
    }
  };
  await Promise.all(Array.from({ length: inFlight }, worker));
  const ms = Number(process.hrtime.bigint() - begin) / 1e6;
  await db.terminate();
  console.log(JSON.stringify({ documents, inFlight, ms, docsPerSecond: (documents * 1000) / ms }));
})().catch((e) => {
  console.error(String(e && e.stack ? e.stack : e));
  process.exit(1);
});
