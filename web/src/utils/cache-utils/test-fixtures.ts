// Entities in the full shape of the catalogue's fragments, for tests on a real cache.
import { vi } from 'vitest';
import type { Task } from '../../js/types';

/** Loose payload shape for tests: what the wire carries, nested refs included. */
export type Row = Record<string, unknown> & { id: string };

export function taskRow(id: string, overrides: Record<string, unknown> = {}): Task & Row {
  return {
    __typename: 'Task' as const,
    id,
    idCode: 1,
    name: `Task ${id}`,
    color: '#D5E1E4',
    positionSection: 1,
    positionDuedate: 1,
    positionAsignee: 1,
    userPosition: 0,
    updatedAt: '2026-12-01T10:00:00.000Z',
    deadline: null,
    parentTask: null,
    sprint: null,
    tags: [],
    priority: null,
    stateProject: { __typename: 'StateProject' as const, id: 'sA', icon: 1, value: 'To do' },
    files: [],
    users: [],
    followers: [],
    project: { __typename: 'Project' as const, id: 'p1' },
    completedAt: null,
    recurrentFrequency: null,
    recurrentAmount: null,
    createdAt: '2026-12-01T10:00:00.000Z',
    unread: 0,
    isTemplate: false,
    deletedAt: null,
    ...overrides,
  };
}

export function stateRef(id: string, value = id) {
  return { __typename: 'StateProject' as const, id, icon: 1, value };
}

export function userRef(id: string) {
  return { __typename: 'User' as const, id };
}

/**
 * Collects Apollo's missing-field reports (written through console.error and console.warn in
 * development) so a test can fail on them.
 */
export function watchMissingFields(): { messages: () => string[]; restore: () => void } {
  const seen: string[] = [];
  const record = (...args: unknown[]) => {
    const text = args.map((a) => (typeof a === 'string' ? a : JSON.stringify(a))).join(' ');
    if (/missing field/i.test(text)) seen.push(text);
  };
  const error = vi.spyOn(console, 'error').mockImplementation(record);
  const warn = vi.spyOn(console, 'warn').mockImplementation(record);
  return {
    messages: () => seen,
    restore: () => {
      error.mockRestore();
      warn.mockRestore();
    },
  };
}
