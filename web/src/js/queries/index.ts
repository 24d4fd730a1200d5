export * from './fragments';
export * from './accounts';
export * from './users';
export * from './teams';
