import { describe, expect, it } from 'vitest';
import type { SearchType } from '../../js/types';
import { docMark, docPath, messageSourceKey, searchHitAction, type HitAction } from './search-hit';

const CONTEXT = { origin: 'https://acme.halvenrod.com', serviceDomain: 'halvenrod.com' };
const other = (link: string | null): SearchType => ({ id: 'h1', type: 'Calendar', link });

describe('searchHitAction', () => {
  it.each<[string, SearchType, HitAction]>([
    [
      'a message opens its chat',
      { id: 'm1', type: 'Message', messageId: 'c1' },
      { kind: 'chat', to: '/chats/c1' },
    ],
    [
      'a user opens the chat with them',
      { id: 'u1', type: 'Users', messageId: 'p1' },
      { kind: 'chat', to: '/chats/p1' },
    ],
    ['a message without its chat does nothing', { id: 'm1', type: 'Message' }, { kind: 'none' }],
    [
      'a document is looked up in its space',
      { id: 'd1', type: 'Workspace', project: 'p1' },
      { kind: 'doc', docId: 'd1', project: 'p1' },
    ],
    ['a task opens by id', { id: 't1', type: 'Task' }, { kind: 'task', id: 't1' }],
    ['a file opens in the gallery', { id: 'f1', type: 'File' }, { kind: 'file', id: 'f1' }],
  ])('%s', (_name, hit, expected) => {
    expect(searchHitAction(hit, CONTEXT)).toEqual(expected);
  });

  it.each<[string, string | null, HitAction]>([
    ['an in-app path', '/p1/tasks?t=t9', { kind: 'navigate', to: '/p1/tasks?t=t9' }],
    [
      'a page of this origin',
      'https://acme.halvenrod.com/overview',
      { kind: 'navigate', to: '/overview' },
    ],
    [
      'an https address',
      'https://example.com/a',
      { kind: 'external', url: 'https://example.com/a' },
    ],
    ['an http address', 'http://example.com/', { kind: 'external', url: 'http://example.com/' }],
    ['a script', 'javascript:alert(1)', { kind: 'none' }],
    ['a script in capitals', 'JavaScript:alert(1)', { kind: 'none' }],
    ['a script hidden by blanks', ' java\tscript:alert(1)', { kind: 'none' }],
    ['a data address', 'data:text/html,<script>alert(1)</script>', { kind: 'none' }],
    ['a mail address', 'mailto:a@b.test', { kind: 'none' }],
    ['a file address', 'file:///etc/passwd', { kind: 'none' }],
    ['no link', null, { kind: 'none' }],
    ['an empty link', '', { kind: 'none' }],
  ])('another kind with %s', (_name, link, expected) => {
    expect(searchHitAction(other(link), CONTEXT)).toEqual(expected);
  });
});

describe('docPath', () => {
  it.each([
    ['p1', 'd1', 'f1', '/p1/docs/f1/d/d1'],
    ['p1', 'd1', null, '/p1/docs/d/d1'],
    ['p1', 'd/1', undefined, '/p1/docs/d/d%2F1'],
  ])('%s %s %s', (project, doc, folder, expected) => {
    expect(docPath(project, doc, folder)).toBe(expected);
  });
});

describe('docMark', () => {
  it.each([
    ['https://docs.google.com/document/d/1', 'gdoc'],
    ['https://docs.google.com/spreadsheets/d/1', 'gsheet'],
    ['https://docs.google.com/presentation/d/1', 'gslide'],
    ['https://example.com/page', 'link'],
    ['http://example.com/page', 'doc'],
    ['Meeting notes', 'doc'],
    [null, 'doc'],
  ])('%s is %s', (description, mark) => {
    expect(docMark(description)).toBe(mark);
  });
});

describe('messageSourceKey', () => {
  it.each([
    ['task_comment', 'taskmanagement.task'],
    ['meeting', 'meetings.meeting'],
    ['space', 'general.space'],
    ['chat', 'chats.private'],
    ['ai', null],
    ['other', 'general.chat'],
    [null, 'general.chat'],
  ])('%s', (type, key) => {
    expect(messageSourceKey(type)).toBe(key);
  });
});
