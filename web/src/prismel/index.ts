export * from './components/Icons';
