import { describe, expect, it } from 'vitest';
import { autoExpandedFolders } from './auto-expanded-folders';

// top > mid > low > leaf, and a sibling of mid.
const folders = [
  { id: 'top', upfolder: null },
  { id: 'mid', upfolder: { id: 'top' } },
  { id: 'side', upfolder: { id: 'top' } },
  { id: 'low', upfolder: { id: 'mid' } },
  { id: 'leaf', upfolder: { id: 'low' } },
];

describe('the folders the route opens', () => {
  it.each<[string, string | undefined, string[], string[]]>([
    ['a top folder opens itself', 'top', [], ['top']],
    ['three levels open from the third', 'low', [], ['low', 'mid', 'top']],
    ['no more than three levels from the fourth', 'leaf', [], ['leaf', 'low', 'mid']],
    ['a folder collapsed by hand stays closed', 'low', ['mid'], ['low', 'top']],
    ['the route folder itself collapsed by hand', 'low', ['low'], ['mid', 'top']],
    ['no folder in the route opens nothing', undefined, [], []],
    ['an unknown folder opens nothing', 'gone', [], []],
  ])('%s', (_what, routeId, collapsed, open) => {
    expect([...autoExpandedFolders(routeId, folders, new Set(collapsed))]).toEqual(open);
  });

  it('finds a parent missing from the list through its reference', () => {
    const loose = [{ id: 'child', upfolder: { id: 'elsewhere', upfolder: null } }];
    expect([...autoExpandedFolders('child', loose, new Set())]).toEqual(['child', 'elsewhere']);
  });
});
