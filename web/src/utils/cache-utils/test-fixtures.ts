// Entities in the full shape of the catalogue's fragments, for tests on a real cache.
import { vi } from 'vitest';
import type { Task } from '../../js/types';

export function taskRow(id: string, overrides: Partial<Task> & Record<string, unknown> = {}) {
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
    stateProject: { __typename: 'StateProject', id: 'sA', icon: 1, value: 'To do' },
    files: [],
    users: [],
    followers: [],
    project: { __typename: 'Project', id: 'p1' },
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
  return { __typename: 'StateProject', id, icon: 1, value };
}

export function userRef(id: string) {
  return { __typename: 'User', id };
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
