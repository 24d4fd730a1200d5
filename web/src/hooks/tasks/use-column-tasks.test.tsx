import { ApolloClient } from '@apollo/client';
import { act, cleanup, renderHook, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { providersWrapper } from '../../test/render';
import { scriptedLink } from '../../test/scripted-link';
import { createCache } from '../../utils/startup/api/cache';
import { useColumnTasks } from './use-column-tasks';

afterEach(cleanup);

const state = { __typename: 'StateProject', id: 's1', value: 'To do', icon: 0 };
const row = (id: string, name: string) => ({ __typename: 'Task', id, name, stateProject: state });

describe('useColumnTasks when a page fails', () => {
  it('stops paging by itself after a failed page, and a later call asks again', async () => {
    let failures = 1;
    const { link, sent } = scriptedLink(
      {
        GetTasksNew: ({ skip }) => {
          if (skip === 0) return Array.from({ length: 10 }, (_, i) => row(`hay${i}`, `hay ${i}`));
          if (failures-- > 0) return new Error('offline');
          return [row('needle', 'the needle'), row('hay10', 'hay 10')];
        },
      },
      // Answers take a while, as over a network, so the column renders its loading page.
      { delays: { GetTasksNew: 20 } },
    );
    const client = new ApolloClient({ cache: createCache(), link });
    const { result } = renderHook(
      () =>
        useColumnTasks({
          column: { id: 's1', stateProject: 's1' },
          projectId: 'p1',
          filters: { search: 'needle' },
        }),
      { wrapper: providersWrapper({ client }) },
    );
    const pages = () =>
      sent.filter((s) => s.operation === 'GetTasksNew').map((s) => s.variables.skip);

    await waitFor(() => expect(pages()).toEqual([0, 10]));
    await waitFor(() => expect(result.current.loadingMore).toBe(false));
    // Several renders later the failed page has not been asked for again by itself.
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(pages()).toEqual([0, 10]);
    expect(result.current.hasMore).toBe(true);
    expect(result.current.tasks).toEqual([]);

    await act(() => result.current.loadMore());
    await waitFor(() => expect(result.current.tasks.map((t) => t.id)).toEqual(['needle']));
    expect(pages()).toEqual([0, 10, 10]);
    expect(result.current.hasMore).toBe(false);
    expect(result.current.nTasks).toBe(12);
  });
});
