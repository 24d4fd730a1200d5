import { describe, expect, it } from 'vitest';
import { branchName, branchSlug } from './branch-name';

describe('branchName', () => {
  it.each<[string, Parameters<typeof branchName>[0], Parameters<typeof branchName>[1], string]>([
    [
      'a space with a key',
      { idCode: 12, name: 'Fix login: 2FA!' },
      { name: 'Web App', key: 'WEB' },
      'web-app/WEB-12-fix-login-2fa',
    ],
    [
      'a space without key, no number and a name of punctuation only',
      { name: '!!!' },
      { name: 'Ops' },
      'ops/OPS-000-task',
    ],
    ['an empty name', { idCode: 3, name: '' }, { name: 'Ops' }, 'ops/OPS-3-task'],
    ['no name at all', { idCode: 3 }, { name: 'Ops', key: 'OP' }, 'ops/OP-3-task'],
    [
      'a non-Latin task name',
      { idCode: 5, name: 'Исправить вход' },
      { name: 'Web', key: 'WEB' },
      'web/WEB-5-task',
    ],
    [
      'a task name mixing scripts and accents',
      { idCode: 6, name: 'Café 日本 v2' },
      { name: 'Web', key: 'WEB' },
      'web/WEB-6-caf-v2',
    ],
    [
      'a non-Latin space name without key: no folder, its letters as prefix',
      { idCode: 7, name: 'Fix' },
      { name: 'Проект' },
      'ПРО-7-fix',
    ],
    [
      'a space key with blanks',
      { idCode: 8, name: 'Fix' },
      { name: 'Web App', key: ' WEB APP ' },
      'web-app/WEB-APP-8-fix',
    ],
    [
      'a blank key falls back to the name',
      { idCode: 9, name: 'x' },
      { name: 'Ops', key: '  ' },
      'ops/OPS-9-x',
    ],
    ['a name prefix with a blank', { idCode: 1, name: 'x' }, { name: 'A B' }, 'a-b/A-B-1-x'],
    ['no space', { idCode: 4, name: 'Fix it' }, null, 'TSK-4-fix-it'],
    ['a space of blanks', { idCode: 0, name: 'Fix it' }, { name: '   ' }, 'TSK-0-fix-it'],
  ])('%s', (_case, task, space, expected) => {
    expect(branchName(task, space)).toBe(expected);
  });
});

describe('branchSlug', () => {
  it.each([
    ['--Hello,  World--', 'hello-world'],
    ['ALL CAPS 42', 'all-caps-42'],
    ['a_b.c', 'a-b-c'],
    ['', ''],
    [null, ''],
  ])('%j gives %j', (text, expected) => {
    expect(branchSlug(text)).toBe(expected);
  });
});
