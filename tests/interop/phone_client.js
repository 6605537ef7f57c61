// A second device of the same user on the official Node.js Firestore client, driven line by line
// by the interop test: every line on stdin is one JSON command, every line on stdout its answer
// ({"ok": true, ...} or {"ok": false, "error": text}). Reaches the emulator named by
// FIRESTORE_EMULATOR_HOST only; NODE_PATH names the node_modules that hold the client.
//
// Values in "data" are JSON, so numbers are written as the client writes JavaScript numbers
// (whole ones as integers, others as reals); tagged objects stand for what JSON cannot say:
//   {"$timestamp": iso}  a Timestamp     {"$date": iso}      a Date
//   {"$serverTimestamp": true}           {"$delete": true}   FieldValue.delete()
//
// Commands:
//   {"op": "set", "path": p, "data": {...}, "merge": bool}
//   {"op": "update", "path": p, "data": {"dotted.path": value, ...}}
//   {"op": "delete", "path": p}
//   {"op": "wire", "path": p}  -> {"exists": bool, "fields": {"leaf.path": "integerValue 3", ...}}
"use strict";

// No lookup of a cloud metadata server: this machine talks to 127.0.0.1 only.
process.env.METADATA_SERVER_DETECTION = "none";

const readline = require("readline");
const { Firestore, FieldValue, Timestamp, v1 } = require("@google-cloud/firestore");
const { grpc } = require("google-gax");

const projectId = process.argv[2] || "demo-vantrel";
const emulator = process.env.FIRESTORE_EMULATOR_HOST;
if (!emulator) {
  console.error("FIRESTORE_EMULATOR_HOST is not set");
  process.exit(2);
}
const [host, port] = [emulator.slice(0, emulator.lastIndexOf(":")), Number(emulator.slice(emulator.lastIndexOf(":") + 1))];
const db = new Firestore({ projectId });
const raw = new v1.FirestoreClient({
  servicePath: host,
  port,
  sslCreds: grpc.credentials.createInsecure(),
  customHeaders: { Authorization: "Bearer owner" },
});
const documents = `projects/${projectId}/databases/(default)/documents`;

function toJs(value) {
  if (Array.isArray(value)) return value.map(toJs);
  if (value !== null && typeof value === "object") {
    if ("$timestamp" in value) return Timestamp.fromDate(new Date(value.$timestamp));
    if ("$date" in value) return new Date(value.$date);
    if ("$serverTimestamp" in value) return FieldValue.serverTimestamp();
    if ("$delete" in value) return FieldValue.delete();
    const out = {};
    for (const [k, v] of Object.entries(value)) out[k] = toJs(v);
    return out;
  }
  return value;
}

// "leaf.path" -> "<wire type> <value>" for every leaf of a document's fields.
function flatten(fields, prefix, out) {
  for (const [name, value] of Object.entries(fields || {})) {
    const path = prefix ? `${prefix}.${name}` : name;
    const type = value.valueType;
    if (type === "mapValue") {
      const inner = value.mapValue.fields || {};
      if (Object.keys(inner).length === 0) out[path] = "mapValue {}";
      flatten(inner, path, out);
    } else if (type === "arrayValue") {
      const items = value.arrayValue.values || [];
      if (items.length === 0) out[path] = "arrayValue []";
      items.forEach((item, i) => flatten({ [i]: item }, path, out));
    } else if (type === "timestampValue") {
      const t = value.timestampValue;
      out[path] = `timestampValue ${new Date(Number(t.seconds) * 1000 + Math.floor(t.nanos / 1e6)).toISOString()}`;
    } else if (type === "nullValue") {
      out[path] = "nullValue";
    } else {
      out[path] = `${type} ${value[type]}`;
    }
  }
  return out;
}

async function run(command) {
  switch (command.op) {
    case "set":
      await db.doc(command.path).set(toJs(command.data), { merge: !!command.merge });
      return {};
    case "update":
      await db.doc(command.path).update(toJs(command.data));
      return {};
    case "delete":
      await db.doc(command.path).delete();
      return {};
    case "wire":
      try {
        const [doc] = await raw.getDocument({ name: `${documents}/${command.path}` });
        return { exists: true, fields: flatten(doc.fields, "", {}) };
      } catch (error) {
        if (error.code === grpc.status.NOT_FOUND) return { exists: false, fields: {} };
        throw error;
      }
    default:
      throw new Error(`unknown command ${JSON.stringify(command.op)}`);
  }
}

// One command at a time, in order.
let queue = Promise.resolve();
const lines = readline.createInterface({ input: process.stdin });
lines.on("line", (line) => {
  queue = queue.then(async () => {
    let answer;
    try {
      answer = { ok: true, ...(await run(JSON.parse(line))) };
    } catch (error) {
      answer = { ok: false, error: String(error && error.message ? error.message : error) };
    }
    process.stdout.write(JSON.stringify(answer) + "\n");
  });
});
lines.on("close", () => queue.then(() => process.exit(0)));
console.log(JSON.stringify({ ok: true, ready: true }));
