import { ApolloClient } from '@apollo/client';
import { cleanup } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import '../../../../../index.css';
import type { TaskResolvers } from '../../../../../hooks/tasks/use-task-resolvers';
import type { StateType } from '../../../../../js/types';
import { renderWithProviders } from '../../../../../test/render';
import { scriptedLink } from '../../../../../test/scripted-link';
import { createCache } from '../../../../../utils/startup/api/cache';
import '../../../../../utils/startup/i18n';
import { CARD_ESTIMATE, VirtualTasks } from './VirtualTasks';

afterEach(cleanup);

const COLUMN = { __typename: 'StateProject', id: 's1', value: 'To do', position: 1 } as StateType;
const TASKS = Array.from({ length: 100 }, (_, i) => ({
  __typename: 'Task' as const,
  id: `t${i}`,
  name: `task ${i}`,
  stateProject: COLUMN,
}));
const resolvers = {
  resolveUser: (ref) => ref ?? undefined,
  resolveUsers: (refs: unknown): unknown[] => (Array.isArray(refs) ? (refs as unknown[]) : []),
  resolveProject: (ref) => ref,
} as TaskResolvers;
const FILTERS = { grid: true };
const HEIGHT = 600;

function Column() {
  const [scroller, setScroller] = useState<HTMLElement | null>(null);
  return (
    <div ref={setScroller} data-testid="scroller" style={{ height: HEIGHT, overflowY: 'auto' }}>
      <VirtualTasks
        column={COLUMN}
        tasks={TASKS}
        filters={FILTERS}
        resolvers={resolvers}
        scroller={scroller}
      />
    </div>
  );
}

const mountedIds = () =>
  Array.from(document.querySelectorAll<HTMLElement>('[data-item-id]')).map(
    (card) => card.dataset.itemId,
  );
const frames = (n: number) =>
  new Promise<void>((resolve) => {
    const step = (left: number) =>
      left === 0 ? resolve() : requestAnimationFrame(() => step(left - 1));
    step(n);
  });

describe('a long column of cards', () => {
  it('draws only the cards in view at first, and those just beyond them from the next frame', async () => {
    const client = new ApolloClient({ cache: createCache(), link: scriptedLink({}).link });
    renderWithProviders(<Column />, { client });
    // As many as the visible part holds at the assumed height, and no more.
    const inView = Math.ceil(HEIGHT / CARD_ESTIMATE);
    const first = mountedIds();
    expect(first.length).toBeGreaterThan(0);
    expect(first.length).toBeLessThanOrEqual(inView + 1);
    expect(first).toEqual(first.map((_, i) => `t${i}`));

    await frames(3);
    await expect.poll(() => mountedIds().length).toBeGreaterThan(first.length);
    expect(mountedIds()).toEqual(mountedIds().map((_, i) => `t${i}`));
  });
});
