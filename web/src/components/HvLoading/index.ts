export { HvLoading } from './HvLoading';
export type { HvLoadingProps } from './HvLoading';
