export * from './brain';
export { LineBuffer, readLines } from '../../utils/helpers/line-buffer';
