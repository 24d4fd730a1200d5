export * from './components/Icons';
export * from './components/BorderBeam';
