import { describe, expect, it } from 'vitest';
import { docPath, recentItems } from './recent-activity';

const NOW = Date.UTC(2026, 11, 27, 14, 0, 0);
const ago = (minutes: number) => new Date(NOW - minutes * 60_000).toISOString();

describe('recentItems', () => {
  it('puts a file uploaded a minute ago before a document edited an hour ago', () => {
    const items = recentItems(
      [{ id: 'doc', createdAt: ago(600), updatedAt: ago(60) }],
      [{ id: 'file', createdAt: ago(1) }],
    );
    expect(items.map((item) => item.id)).toEqual(['file', 'doc']);
  });

  it('dates a never-edited document by its creation, keeps six, undated last', () => {
    const docs = [
      { id: 'd-created', createdAt: ago(5) },
      { id: 'd-undated' },
      { id: 'd-old', updatedAt: ago(500) },
    ];
    const files = [10, 20, 30, 40].map((m) => ({ id: `f${m}`, createdAt: ago(m) }));
    expect(recentItems(docs, files).map((item) => item.id)).toEqual([
      'd-created',
      'f10',
      'f20',
      'f30',
      'f40',
      'd-old',
    ]);
    expect(
      recentItems([{ id: 'd-undated' }], [{ id: 'f', createdAt: ago(9) }]).map((i) => i.id),
    ).toEqual(['f', 'd-undated']);
  });
});

describe('docPath', () => {
  it.each<[string, Parameters<typeof docPath>[0], string | undefined, string]>([
    [
      'own space and folder',
      { id: 'd1', project: { id: 'p1' }, folder: { id: 'f1' } },
      'p2',
      '/p1/docs/f1/d/d1',
    ],
    ['the route space without a folder', { id: 'd2' }, 'p2', '/p2/docs/d/d2'],
    ['all spaces', { id: 'd3', folder: { id: 'f3' } }, undefined, '/overview/docs/f3/d/d3'],
  ])('%s', (_, doc, route, path) => {
    expect(docPath(doc, route)).toBe(path);
  });
});
