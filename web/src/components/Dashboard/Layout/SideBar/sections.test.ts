import { describe, expect, it } from 'vitest';
import { RAIL_SECTIONS, activeSection, sectionPath, shownSection } from './sections';

describe('RAIL_SECTIONS', () => {
  it('lists the seven sections in rail order', () => {
    expect(RAIL_SECTIONS.map((s) => s.key)).toEqual([
      'overview',
      'tasks',
      'docs',
      'files',
      'meets',
      'askai',
      'chats',
    ]);
  });
});

describe('activeSection', () => {
  it.each([
    ['/overview/', undefined, false, 'overview'],
    ['/p1/tasks', 'tasks', false, 'tasks'],
    ['/p1/docs/d1', 'docs', false, 'docs'],
    ['/overview/files', 'files', false, 'files'],
    ['/overview/meets', 'meets', false, 'meets'],
    ['/chats', undefined, false, 'chats'],
    ['/chats/c1', 'c1', false, 'chats'],
    ['/p1/tasks', 'tasks', true, 'askai'],
    ['/chats/a1', undefined, true, 'askai'],
    ['/overview/profile', 'profile', false, 'profile'],
  ])('%s (category %s, Ask AI %s) is %s', (path, category, askAi, expected) => {
    expect(activeSection(path, category, askAi)).toBe(expected);
  });
});

describe('sectionPath', () => {
  it.each([
    [undefined, 'overview', '/overview/'],
    [undefined, 'tasks', '/overview/tasks'],
    ['p1', 'overview', '/p1/'],
    ['p1', 'docs', '/p1/docs'],
  ] as const)('space %s, section %s → %s', (project, key, expected) => {
    expect(sectionPath(project, key)).toBe(expected);
  });
});

describe('shownSection', () => {
  it.each([
    ['tasks', 'docs', '/p1/files', 'files', { section: 'tasks', panel: 'spaces' }],
    [undefined, 'docs', '/p1/files', 'files', { section: 'docs', panel: 'spaces' }],
    [undefined, undefined, '/p1/files', 'files', { section: 'files', panel: 'spaces' }],
    [undefined, undefined, '/chats/c1', 'chats', { section: 'chats', panel: 'chats' }],
    ['askai', undefined, '/p1/tasks', 'tasks', { section: 'askai', panel: 'ai' }],
    [undefined, 'chats', '/p1/tasks', 'tasks', { section: 'chats', panel: 'chats' }],
    ['tasks', undefined, '/chats/c1', 'chats', { section: 'tasks', panel: 'spaces' }],
  ])('preview %s, pending %s on %s', (preview, pending, path, route, expected) => {
    expect(shownSection(preview, pending, path, route)).toEqual(expected);
  });
});
