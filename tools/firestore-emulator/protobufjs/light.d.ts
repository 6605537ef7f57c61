export as namespace protobuf;
export * from "./index";
