export declare const isNotNull: <T>(value: T) => value is NonNullable<T>;
//# sourceMappingURL=utils.d.ts.map