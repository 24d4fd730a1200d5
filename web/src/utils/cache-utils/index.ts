export * from './update-utils';
export * from './delete-utils';
export * from './find-utils';
export { dueBucket, taskInVariant } from './task-rule';
export type { TaskFacts } from './task-rule';
export { forEachVariant, parseVariantArgs } from './variants';
export type { VariantArgs, VariantVisit, VariantVisitor } from './variants';
export type { CacheOrClient, Payload } from './entity';
