import { describe, expect, it } from 'vitest';
import { headerTrail, type HeaderTrail, type TrailRoute } from './header-trail';

const nested = { id: 'f2', name: 'Contracts', upfolder: { id: 'f1' } };
const top = { id: 'f1', name: 'Legal', upfolder: null };
const lists = [
  { id: 'l1', name: 'Sprint 4' },
  { id: 'l2', name: 'Backlog' },
];

type Case = [string, TrailRoute, Parameters<typeof headerTrail>[1], Partial<HeaderTrail>];

describe('headerTrail', () => {
  it.each<Case>([
    [
      'files root of a space',
      { project: 'p1', category: 'files' },
      {},
      { titleTo: '/p1/files', titleInert: true, steps: [], history: true, search: true },
    ],
    [
      'a top folder of the files: its name, no parent',
      { project: 'p1', category: 'files', id: 'f1' },
      { folder: top },
      { titleInert: false, steps: [{ kind: 'folder', name: 'Legal', to: '/p1/files/f1' }] },
    ],
    [
      'a nested folder of the overview files: the title leads to the overview files root',
      { category: 'files', id: 'f2' },
      { folder: nested },
      {
        titleTo: '/overview/files',
        steps: [
          { kind: 'parent', to: '/overview/files/f1' },
          { kind: 'folder', name: 'Contracts', to: '/overview/files/f2' },
        ],
      },
    ],
    [
      'a nested document folder: "..." opens the parent among the documents',
      { project: 'p1', category: 'docs', id: 'f2' },
      { folder: nested },
      {
        steps: [
          { kind: 'parent', to: '/p1/docs/f1' },
          { kind: 'folder', name: 'Contracts', to: '/p1/docs/f2' },
        ],
        search: true,
      },
    ],
    [
      'an open document: no search, the folder kept',
      { project: 'p1', category: 'docs', id: 'f1', id2: 'd9' },
      { folder: top },
      {
        search: false,
        history: true,
        steps: [{ kind: 'folder', name: 'Legal', to: '/p1/docs/f1' }],
      },
    ],
    [
      'a document outside any folder',
      { project: 'p1', category: 'docs', id2: 'd9' },
      {},
      { search: false, steps: [], titleInert: true },
    ],
    [
      'a folder that has not loaded yet shows no step',
      { project: 'p1', category: 'files', id: 'f2' },
      { folder: undefined },
      { steps: [] },
    ],
    [
      'a folder of an earlier route is not taken for this one',
      { project: 'p1', category: 'files', id: 'f9' },
      { folder: nested },
      { steps: [] },
    ],
    [
      'a list of the space on the tasks screen',
      { project: 'p1', category: 'tasks', id: 'l2' },
      { lists },
      { steps: [{ kind: 'list', name: 'Backlog' }], search: true, history: true },
    ],
    [
      'the unassigned tasks',
      { project: 'p1', category: 'tasks', id: 'unassigned' },
      { lists },
      { steps: [{ kind: 'list', name: 'Unassigned' }] },
    ],
    [
      'a second id that is no list of the space',
      { project: 'p1', category: 'tasks', id: 't7' },
      { lists },
      { steps: [], titleInert: false },
    ],
    [
      'another screen: no history, no search',
      { project: 'p1', category: 'chats' },
      {},
      { history: false, search: false, titleTo: '/p1/chats' },
    ],
    [
      'basic: nothing but the title',
      { project: 'p1', category: 'files', id: 'f2' },
      { folder: nested, basic: true },
      { steps: [], history: false, search: false },
    ],
    [
      'basic on the tasks screen: no list',
      { project: 'p1', category: 'tasks', id: 'l1' },
      { lists, basic: true },
      { steps: [], history: false, search: false },
    ],
    [
      'no category: the space itself',
      { project: 'p1' },
      {},
      { titleTo: '/p1', titleInert: true, history: false, search: false },
    ],
  ])('%s', (_case, route, context, expected) => {
    expect(headerTrail(route, context)).toEqual(expect.objectContaining(expected));
  });
});
