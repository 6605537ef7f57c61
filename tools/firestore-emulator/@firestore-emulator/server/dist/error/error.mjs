// src/error/error.ts
var FirestoreEmulatorError = class extends Error {
  constructor(code, message) {
    super(message);
    this.code = code;
  }
};
export {
  FirestoreEmulatorError
};
//# sourceMappingURL=error.mjs.map