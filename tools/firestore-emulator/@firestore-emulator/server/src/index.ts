export * from "./FirestoreState";
export * from "./server";
