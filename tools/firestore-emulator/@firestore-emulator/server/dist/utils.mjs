// src/utils.ts
var isNotNull = (value) => value != null;
export {
  isNotNull
};
//# sourceMappingURL=utils.mjs.map