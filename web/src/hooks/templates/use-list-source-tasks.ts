import { useApolloClient } from '@apollo/client';
import { useCallback } from 'react';
import { GET_TASKS } from '../../js/queries';
import type { ID, Task } from '../../js/types';

/** The service's tasks come in pages; a list template takes them all. */
export const SOURCE_PAGE_SIZE = 50;

/**
 * Reads page after page until one comes back empty: a page shorter than asked does not mean
 * the end, since the service may cap the size of a page below what was asked.
 */
export async function readEveryPage<T>(
  readPage: (skip: number, first: number) => Promise<readonly T[]>,
  pageSize = SOURCE_PAGE_SIZE,
): Promise<T[]> {
  const all: T[] = [];
  for (;;) {
    const page = await readPage(all.length, pageSize);
    if (page.length === 0) return all;
    all.push(...page);
  }
}

/** Reads every task of a list of a space, all pages of them. */
export function useListSourceTasks() {
  const client = useApolloClient();
  return useCallback(
    async (project: ID, listId: ID): Promise<Task[]> => {
      const all = await readEveryPage(async (skip, first) => {
        const { data } = await client.query<{ getTasksNew: Task[] | null }>({
          query: GET_TASKS,
          variables: { project, skip, first },
          // The raw page: through the cache, the board's paging rules would answer every
          // page with the whole list read so far, and the reading would never end.
          fetchPolicy: 'no-cache',
        });
        return data?.getTasksNew ?? [];
      });
      // A list of the sidebar holds its tasks as their sprint; a label list as one of their tags.
      return all.filter(
        (task) => task.sprint?.id === listId || (task.tags ?? []).some((tag) => tag?.id === listId),
      );
    },
    [client],
  );
}
