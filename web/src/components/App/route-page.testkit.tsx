import { PageStub } from './PageStub';

/** A page module whose page only names itself: route tests check which page a path shows. */
export function namedPage(page: string) {
  return { default: () => <PageStub page={page} title={page} /> };
}
