export { ChatLoader } from './ChatLoader';
export { DocsLoader } from './DocsLoader';
export { FilesLoader } from './FilesLoader';
export { HomeLoader } from './HomeLoader';
export { MeetsLoader } from './MeetsLoader';
export { TasksLoader } from './TasksLoader';
