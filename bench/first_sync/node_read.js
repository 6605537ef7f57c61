// The baseline of first_sync_bench: the official Node.js Firestore client reads the five planner
// collections of one user from the emulator named by FIRESTORE_EMULATOR_HOST, `rounds` times, each
// round with a new client (a new connection, as a new installation has). Prints one JSON line:
// {"documents": n, "bestMs": ms, "meanMs": ms}. NODE_PATH names the node_modules holding the client.
//   node node_read.js <projectId> <uid> <rounds>
"use strict";

process.env.METADATA_SERVER_DETECTION = "none";
const { Firestore } = require("@google-cloud/firestore");

const [projectId, uid, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || "3");
const collections = ["cycles", "weeklyTemplates", "timeBlocks", "sleep", "reviews"];

async function readOnce() {
  const db = new Firestore({ projectId });
  const begin = process.hrtime.bigint();
  let documents = 0;
  for (const name of collections) {
    const snapshot = await db.collection(`users/${uid}/${name}`).get();
    documents += snapshot.size;
  }
  const user = await db.doc(`users/${uid}`).get();
  if (user.exists) documents += 1;
  const ms = Number(process.hrtime.bigint() - begin) / 1e6;
  await db.terminate();
  return { documents, ms };
}

(async () => {
  const times = [];
  let documents = 0;
  for (let i = 0; i < rounds; ++i) {
    const r = await readOnce();
    documents = r.documents;
    times.push(r.ms);
  }
  const best = Math.min(...times);
  const mean = times.reduce((a, b) => a + b, 0) / times.length;
  console.log(JSON.stringify({ documents, bestMs: best, meanMs: mean }));
})().catch((e) => {
  console.error(String(e && e.stack ? e.stack : e));
  process.exit(1);
});
