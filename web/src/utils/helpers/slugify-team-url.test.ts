import { describe, expect, it } from 'vitest';
import { slugifyTeamUrl } from './slugify-team-url';

describe('slugifyTeamUrl', () => {
  it.each([
    ['My Team 2024!', 'my-team-2024'],
    ['two  blanks', 'two-blanks'],
    ['tab\tand\nnewline', 'tab-and-newline'],
    ['already-fine-42', 'already-fine-42'],
    ['Ünïcode café', 'ncode-caf'],
    ['a.b/c?d#e', 'abcde'],
    ['evil.example/', 'evilexample'],
    [' leading and trailing ', '-leading-and-trailing-'],
    ['', ''],
    ['!!!', ''],
  ])('%j becomes %j', (typed, kept) => {
    expect(slugifyTeamUrl(typed)).toBe(kept);
  });
});
