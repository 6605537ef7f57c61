import type { Status } from "@grpc/grpc-js/build/src/constants";
export declare class FirestoreEmulatorError extends Error {
    readonly code: Status;
    constructor(code: Status, message: string);
}
//# sourceMappingURL=error.d.ts.map