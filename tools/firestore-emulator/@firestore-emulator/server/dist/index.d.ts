export * from "./FirestoreState";
export * from "./server";
//# sourceMappingURL=index.d.ts.map